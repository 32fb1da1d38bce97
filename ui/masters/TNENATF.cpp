/*
 * Edits the two master attributes, each on its own outer tab: a title, then add, change and delete
 * sub-tabs that work on the attribute's values. Every action first writes the attribute's table
 * through the case functions, then updates the in-memory MasterLists copy, refills the page's
 * three lists and emits mastersChanged. Each Page holds the widgets of one attribute, the last
 * stored title, and the code and name of the value chosen for change, which the enabling methods
 * compare against. Widgets are built first, then connected, then loaded by ShowAttribute, and
 * closing runs MayClose for each attribute.
 */
#include "ui/masters/TNENATF.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Messages.h"
#include "case/MasterMaintenance.h"
#include "ui/masters/AttributesTexts.h"

namespace vernoa {

namespace t = texts::attributes;

namespace {

// Up to five digits, so a code read by CodeOf stays well inside int; the empty string is accepted
// too.
constexpr const char* kCodePattern = "[0-9]{0,5}";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The code as a number: 0 when empty.
int CodeOf(const QLineEdit* edit) {
    // toInt yields 0 for an empty field, so an empty code, a typed "0" and "00000" are all treated
    // alike.
    return edit->text().toInt();
}

// Object names count from 1: page 0 gives "TitleEdit1" and page 1 gives "TitleEdit2".
QString Named(const char* name, int a) {
    return QString(name) + QString::number(a + 1);
}

// A code field: up to five digits, right-aligned.
QLineEdit* CodeEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(kCodePattern), edit));
    // Width for six nines plus a 12-pixel margin, one digit more than the validator lets in.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("999999") + 12);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// FillLists keeps value numbers as item data; 0 stands for no choice, and callers test for it
// before writing.
int ChosenNo(const QComboBox* list) {
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

}  // namespace

TNENATF::TNENATF(std::string folder, const MasterLists& masters, QWidget* parent)
    : Form(parent), folder_(std::move(folder)), masters_(masters) {
    setObjectName("TNENATF");
    setWindowTitle(t::kCaption);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    // Index 0 works on attribute1 and its table, and index 1 on attribute2 and its table.
    for (int a = 0; a < 2; ++a) {
        tabs_->addTab(BuildPage(a), t::kTab[a]);
    }
    closeButton_ = new QPushButton(t::kClose, this);
    closeButton_->setObjectName("CloseButton");
    closeButton_->setAutoDefault(false);
    // The Close button goes through reject, so MayClose can still keep the screen open.
    connect(closeButton_, &QPushButton::clicked, this, &TNENATF::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(bottom);
    // Connecting only after both pages are built lets each lambda reach every widget of its page.
    // ShowAttribute then loads the stored state and ends by disabling the buttons that its own
    // setText calls may have enabled through these connections.
    for (int a = 0; a < 2; ++a) {
        Connect(a);
        ShowAttribute(a);
    }
    tabs_->setCurrentIndex(0);
}

MasterAttribute& TNENATF::Attribute(int a) {
    // Any index other than 0 selects attribute2.
    return a == 0 ? masters_.attribute1 : masters_.attribute2;
}

const TableDef& TNENATF::Table(int a) const {
    return a == 0 ? AttributeTable1() : AttributeTable2();
}

bool TNENATF::InUse(int a) const {
    // An attribute counts as in use once a title has been stored, not when the title edit merely
    // holds text.
    return !pages_[static_cast<size_t>(a)].rememberedTitle.isEmpty();
}

QComboBox* TNENATF::NewList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(t::kListHint);
    list->setPlaceholderText(t::kListHint);
    list->setMinimumContentsLength(16);
    // Lets eventFilter see the list's key presses, so Return and the arrow keys move focus and
    // typed text does not pick an entry.
    list->installEventFilter(this);
    return list;
}

QWidget* TNENATF::BuildPage(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    auto* tab = new QWidget(this);
    page.title = new QLineEdit(tab);
    page.title->setObjectName(Named("TitleEdit", a));
    page.title->setMinimumWidth(
        page.title->fontMetrics().horizontalAdvance(QString(12, QChar(0x540D))));
    page.titleButton = new QPushButton(t::kSetTitle, tab);
    page.titleButton->setObjectName(Named("TitleButton", a));
    page.subTabs = new QTabWidget(tab);
    page.subTabs->setObjectName(Named("SubTabs", a));
    page.subTabs->addTab(BuildAddTab(page, a), t::kAddTab);
    page.subTabs->addTab(BuildChangeTab(page, a), t::kChangeTab);
    page.subTabs->addTab(BuildDeleteTab(page, a), t::kDeleteTab);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(page.title, 1);
    titleRow->addWidget(page.titleButton);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(t::kTitleHeading[a], tab));
    layout->addLayout(titleRow);
    layout->addWidget(page.subTabs, 1);
    // findChildren searches recursively, and addTab has taken the sub-tab pages into subTabs under
    // tab. Because of that, every button of the page loses auto-default, including the ones on the
    // sub-tabs.
    for (QPushButton* b : tab->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    return tab;
}

QWidget* TNENATF::BuildAddTab(Page& page, int a) {
    // Built without a parent; addTab in BuildPage takes it into page.subTabs.
    auto* tab = new QWidget;
    page.addCode = CodeEdit(tab, Named("AddCodeEdit", a));
    page.addName = new QLineEdit(tab);
    page.addName->setObjectName(Named("AddNameEdit", a));
    page.addButton = new QPushButton(t::kAdd, tab);
    page.addButton->setObjectName(Named("AddButton", a));
    page.reference = NewList(tab, Named("ReferenceList", a));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(t::kAddNote, tab), 0, 0, 1, 3);
    grid->addWidget(new QLabel(t::kCode, tab), 1, 0);
    grid->addWidget(page.addCode, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(t::kName, tab), 2, 0);
    grid->addWidget(page.addName, 2, 1);
    grid->addWidget(page.addButton, 2, 2);
    grid->addWidget(new QLabel(t::kReference, tab), 3, 0, 1, 3);
    // After an add, FillLists selects the new value in this list.
    grid->addWidget(page.reference, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    return tab;
}

QWidget* TNENATF::BuildChangeTab(Page& page, int a) {
    auto* tab = new QWidget;
    // Choosing an entry here runs ChangeChosen, which copies the entry's code and name into the
    // two edits below.
    page.changeList = NewList(tab, Named("ChangeList", a));
    page.changeCode = CodeEdit(tab, Named("ChangeCodeEdit", a));
    page.changeName = new QLineEdit(tab);
    page.changeName->setObjectName(Named("ChangeNameEdit", a));
    page.changeButton = new QPushButton(t::kChange, tab);
    page.changeButton->setObjectName(Named("ChangeButton", a));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(t::kChangeNote, tab), 0, 0, 1, 3);
    grid->addWidget(page.changeList, 1, 0, 1, 3);
    grid->addWidget(new QLabel(t::kCode, tab), 2, 0);
    grid->addWidget(page.changeCode, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(t::kName, tab), 3, 0);
    grid->addWidget(page.changeName, 3, 1);
    grid->addWidget(page.changeButton, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return tab;
}

QWidget* TNENATF::BuildDeleteTab(Page& page, int a) {
    auto* tab = new QWidget;
    page.deleteList = NewList(tab, Named("DeleteList", a));
    page.deleteButton = new QPushButton(t::kDelete, tab);
    page.deleteButton->setObjectName(Named("DeleteButton", a));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(t::kDeleteNote, tab), 0, 0, 1, 2);
    grid->addWidget(page.deleteList, 1, 0);
    grid->addWidget(page.deleteButton, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);
    return tab;
}

void TNENATF::Connect(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    connect(page.title, &QLineEdit::textChanged, this, [this, a] { UpdateTitleButton(a); });
    connect(page.titleButton, &QPushButton::clicked, this, [this, a] { SetTitle(a); });
    // textChanged also fires for changes made in code, so the clear() calls in AddValue run
    // UpdateAddButton again.
    for (QLineEdit* e : {page.addCode, page.addName}) {
        connect(e, &QLineEdit::textChanged, this, [this, a] { UpdateAddButton(a); });
    }
    connect(page.addButton, &QPushButton::clicked, this, [this, a] { AddValue(a); });
    connect(page.changeList, &QComboBox::currentIndexChanged, this, [this, a] { ChangeChosen(a); });
    // textEdited fires only when the user types, so the setText calls in ChangeChosen do not run
    // UpdateChangeButton; ChangeChosen disables the button itself.
    for (QLineEdit* e : {page.changeCode, page.changeName}) {
        connect(e, &QLineEdit::textEdited, this, [this, a] { UpdateChangeButton(a); });
    }
    connect(page.changeButton, &QPushButton::clicked, this, [this, a] { ChangeValue(a); });
    connect(page.deleteList, &QComboBox::currentIndexChanged, this, [this, a] {
        Page& p = pages_[static_cast<size_t>(a)];
        p.deleteButton->setEnabled(p.deleteList->currentIndex() >= 0);
    });
    connect(page.deleteButton, &QPushButton::clicked, this, [this, a] { DeleteValue(a); });
    // Switching sub-tab recomputes that tab's button, since the lists may have been refilled while
    // it was hidden.
    connect(page.subTabs, &QTabWidget::currentChanged, this, [this, a] { RerunEnabling(a); });
}

void TNENATF::ShowAttribute(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const MasterAttribute& attribute = Attribute(a);
    // An undefined attribute shows an empty title, which keeps InUse false and leaves the tab
    // caption at its default.
    page.rememberedTitle = attribute.defined ? Q(attribute.title) : QString();
    page.title->setText(page.rememberedTitle);
    tabs_->setTabText(a, InUse(a) ? page.rememberedTitle : t::kTab[a]);
    page.titleButton->setText(InUse(a) ? t::kChangeTitle : t::kSetTitle);
    FillLists(a);
    page.reference->setCurrentIndex(-1);
    page.changeList->setCurrentIndex(-1);
    page.deleteList->setCurrentIndex(-1);
    UpdateSubTabs(a);
    // Opens on the add sub-tab, the only one that can be enabled while the attribute has no
    // values.
    page.subTabs->setCurrentIndex(AddTab);
    for (QPushButton* b :
         {page.titleButton, page.addButton, page.changeButton, page.deleteButton}) {
        b->setEnabled(false);
    }
}

void TNENATF::FillLists(int a, int selectInReference) {
    Page& page = pages_[static_cast<size_t>(a)];
    for (QComboBox* list : {page.reference, page.changeList, page.deleteList}) {
        // Example: after value number 12 is added, FillLists(a, 12) selects 12 in the reference
        // list, while the change and delete lists keep the numbers they had chosen.
        const int chosen =
            list == page.reference && selectInReference > 0 ? selectInReference : ChosenNo(list);
        // Blocking signals keeps clear() and the refill from running ChangeChosen or the
        // delete-button lambda on a half-built list.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const AttributeValue& v : Attribute(a).values) {
            list->addItem(AttributeValueText(v.CODE, Q(v.NAME)), v.NO);
        }
        // findData returns -1 when the number is gone, for example after a delete, so that list
        // falls back to no choice.
        list->setCurrentIndex(chosen == 0 ? -1 : list->findData(chosen));
    }
}

void TNENATF::UpdateSubTabs(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    // All three sub-tabs need a stored title; the change and delete tabs also need at least one
    // value.
    const bool values = !Attribute(a).values.empty();
    page.subTabs->setTabEnabled(AddTab, InUse(a));
    page.subTabs->setTabEnabled(ChangeTab, InUse(a) && values);
    page.subTabs->setTabEnabled(DeleteTab, InUse(a) && values);
}

void TNENATF::UpdateTitleButton(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const QString text = page.title->text();
    // Example: with "Region" stored, the button stays off for an empty edit or for "Region" itself
    // and turns on for "Regions". Before any title is stored, any non-empty text enables it.
    page.titleButton->setEnabled(!text.isEmpty() && (!InUse(a) || text != page.rememberedTitle));
}

void TNENATF::UpdateAddButton(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    // Either part alone is enough: code 5 with no name enables Add, and so does a name with the
    // code left empty.
    page.addButton->setEnabled(CodeOf(page.addCode) != 0 || !page.addName->text().isEmpty());
}

void TNENATF::ChangeChosen(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    // The pair is taken back out of the list text with SplitAttributeValueText rather than looked
    // up by value number. It is the baseline that UpdateChangeButton compares the edits with.
    page.rememberedPair = page.changeList->currentIndex() < 0
                              ? CodeAndName{}
                              : SplitAttributeValueText(page.changeList->currentText());
    page.changeCode->setText(QString::number(page.rememberedPair.code));
    page.changeName->setText(page.rememberedPair.name);
    // Reloading the edits drops any unsaved typing, so nothing differs yet.
    page.changeButton->setEnabled(false);
}

void TNENATF::UpdateChangeButton(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    // Codes are compared as numbers, so retyping 7 as "007" is not a change.
    const bool differs = CodeOf(page.changeCode) != page.rememberedPair.code ||
                         page.changeName->text() != page.rememberedPair.name;
    page.changeButton->setEnabled(page.changeList->currentIndex() >= 0 && differs);
}

void TNENATF::RerunEnabling(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    switch (page.subTabs->currentIndex()) {
        case AddTab:
            UpdateAddButton(a);
            break;
        case ChangeTab:
            // Entering the change tab reloads the edits from the chosen entry and drops edits left
            // there before switching away.
            ChangeChosen(a);
            break;
        default:
            page.deleteButton->setEnabled(page.deleteList->currentIndex() >= 0);
    }
}

bool TNENATF::NameFits(const QString& text, const QString& field, QLineEdit* edit) {
    // An empty refusal means the name is accepted; otherwise the message is shown and focus goes
    // to the edit.
    const QString refusal = AttributeNameCheck(text, field);
    if (refusal.isEmpty()) {
        return true;
    }
    Messages::Warn(this, refusal, edit);
    return false;
}

void TNENATF::SetTitle(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const QString title = page.title->text();
    if (title.isEmpty() || !NameFits(title, t::kTitleField, page.title)) {
        return;
    }
    // The table is written before memory and the screen are updated.
    StoreAttributeTitle(folder_, Table(a), title.toStdString());
    page.rememberedTitle = title;
    Attribute(a).defined = true;
    Attribute(a).title = title.toStdString();
    tabs_->setTabText(a, title);
    page.titleButton->setText(t::kChangeTitle);
    page.titleButton->setEnabled(false);
    UpdateSubTabs(a);
    // With a title stored, the add tab is now enabled, so the current sub-tab's button is
    // recomputed.
    RerunEnabling(a);
    page.title->setFocus();
    Changed();
}

void TNENATF::AddValue(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const int code = CodeOf(page.addCode);
    const QString name = page.addName->text();
    // A value needs a code other than 0 or a name. NameFits still runs on the name when only the
    // code is given.
    if ((code == 0 && name.isEmpty()) || !NameFits(name, t::kName, page.addName)) {
        return;
    }
    const QString text = AttributeValueText(code, name);
    for (const AttributeValue& v : Attribute(a).values) {
        // Duplicates are judged by the shown text of code and name together, so the same code with
        // a different name is accepted.
        if (AttributeValueText(v.CODE, Q(v.NAME)) == text) {
            Messages::Inform(this, t::kDuplicate, page.addCode);
            return;
        }
    }
    const std::optional<int> no = AddAttributeValue(folder_, Table(a), code, name.toStdString());
    // An empty result leaves memory and the lists untouched; the number returned identifies the
    // value from then on.
    if (!no) {
        return;
    }
    Attribute(a).values.push_back({*no, code, name.toStdString()});
    FillLists(a, *no);
    page.addCode->clear();
    page.addName->clear();
    page.addButton->setEnabled(false);
    UpdateSubTabs(a);
    page.addCode->setFocus();
    Changed();
}

void TNENATF::ChangeValue(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const int no = ChosenNo(page.changeList);
    const int code = CodeOf(page.changeCode);
    const QString name = page.changeName->text();
    // no is 0 when nothing is chosen in the change list.
    if (no == 0 || (code == 0 && name.isEmpty()) || !NameFits(name, t::kName, page.changeName)) {
        return;
    }
    if (!ChangeAttributeValue(folder_, Table(a), no, code, name.toStdString())) {
        return;
    }
    // Every entry with this number is updated, which keeps memory in step with the table.
    for (AttributeValue& v : Attribute(a).values) {
        if (v.NO == no) {
            v.CODE = code;
            v.NAME = name.toStdString();
        }
    }
    FillLists(a);
    // The stored pair becomes the new baseline, so the edits match it and the button stays off
    // until the user types again.
    page.rememberedPair = {code, name};
    page.changeButton->setEnabled(false);
    page.changeList->setFocus();
    Changed();
}

void TNENATF::DeleteValue(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    const int no = ChosenNo(page.deleteList);
    // Nothing is removed unless a value is chosen and the question is answered with Ok.
    if (no == 0 || Messages::Ask(this, t::kDeleteQuestion, Messages::Buttons::OkCancel) !=
                       Messages::Answer::Ok) {
        return;
    }
    auto& values = Attribute(a).values;
    values.erase(std::remove_if(values.begin(), values.end(),
                                [no](const AttributeValue& v) { return v.NO == no; }),
                 values.end());
    FillLists(a);
    page.deleteButton->setEnabled(false);
    DeleteAttributeValue(folder_, Table(a), no);
    UpdateSubTabs(a);
    // Focus goes to the delete list only while values remain; with none left, UpdateSubTabs has
    // disabled the delete tab.
    if (!values.empty()) {
        page.deleteList->setFocus();
    }
    Changed();
}

bool TNENATF::MayClose(int a) {
    Page& page = pages_[static_cast<size_t>(a)];
    // Only an attribute with a stored title but no values needs a decision; an unused attribute,
    // or one with values, may close.
    if (!InUse(a) || !Attribute(a).values.empty()) {
        return true;
    }
    // Any answer but Ok keeps the screen open and takes the user to this attribute's add sub-tab.
    if (Messages::Ask(this, page.rememberedTitle + t::kNoValuesQuestion,
                      Messages::Buttons::OkCancel) != Messages::Answer::Ok) {
        Messages::Inform(this, t::kAddValues);
        tabs_->setCurrentIndex(a);
        page.subTabs->setCurrentIndex(AddTab);
        page.addCode->setFocus();
        return false;
    }
    // Ok drops the attribute: its title is stored as empty and cleared in memory and on the page,
    // so InUse becomes false.
    StoreAttributeTitle(folder_, Table(a), {});
    Attribute(a).defined = false;
    Attribute(a).title.clear();
    page.rememberedTitle.clear();
    Changed();
    return true;
}

void TNENATF::reject() {
    // MayClose(1) is asked only when MayClose(0) allows closing. While closeEvent is running,
    // closingByBox_ skips both checks.
    if (!closingByBox_ && (!MayClose(0) || !MayClose(1))) {
        return;
    }
    Form::reject();
}

void TNENATF::closeEvent(QCloseEvent* event) {
    // closingByBox_ is true only while the base closeEvent runs, so any reject reached from it
    // closes without MayClose.
    closingByBox_ = true;
    Form::closeEvent(event);
    closingByBox_ = false;
}

bool TNENATF::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    // Keys are handled here only for a combo box whose popup is closed; with the popup open they
    // keep their usual meaning.
    if (list != nullptr && event->type() == QEvent::KeyPress && !list->view()->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
                // Return, Enter and Down move focus onward instead of opening the list or stepping
                // through it.
                MoveFocusOn(list);
                return true;
            case Qt::Key_Up:
                focusNextPrevChild(false);
                return true;
            case Qt::Key_Space:
            case Qt::Key_Escape:
                break;
            default:
                // Typing does not choose in a list.
                if (!key->text().isEmpty()) {
                    return true;
                }
        }
    }
    return Form::eventFilter(watched, event);
}

void TNENATF::Changed() {
    // Sends the whole updated MasterLists copy after every stored change.
    emit mastersChanged(masters_);
}

}  // namespace vernoa
