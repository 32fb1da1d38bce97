/*
 * Edits the client's data in five tabs: the person and spouse, dependants, Okinawa and disability,
 * address, and the attribute combos with a memo. Every widget writes into the page's copy data_,
 * taken from the case by Load, and Fill writes data_ back into the widgets. Each change calls
 * Edited, which marks data_ as edited and emits edited() unless filling_ is set. Methods that set
 * widgets themselves raise filling_ around the change, so programmatic updates do not count as
 * edits. Date fields ask the page through callbacks that may refuse, and eventFilter handles
 * dropped processing-list rows, dependant keys, postal look-ups when focus leaves and clearing an
 * attribute. MayLeave runs the checks before the page may be left.
 */
#include "ui/main/ClientDataPage.h"

#include "case/PostalCodes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/DateParse.h"
#include "ui/Fields.h"
#include "ui/FormKeys.h"
#include "ui/main/ClientDataTexts.h"
#include "ui/main/ListColumns.h"
#include "ui/main/NameFields.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNENHEF.h"

namespace vernoa {

namespace t = texts::client;

// A date field of the page: the page decides whether a picked date is taken and whether the date
// may be cleared; a taken date moves the focus on.
class ClientDateField : public DateField {
public:
    explicit ClientDateField(QWidget* parent) : DateField(parent, "ggee\"年\"mm\"月\"dd\"日\"") {}

    // An unset callback takes every date and allows every clear, because both are only called when
    // set.
    std::function<bool(const Date&)> picked;  // false refuses the date
    std::function<bool()> clearing;           // false keeps the date

    // Opens the picker as a click would.
    void PickNow() {
        // Pick returns an empty string when the picker is cancelled, which leaves the date
        // unchanged.
        const QString result = Pick();
        if (!result.isEmpty()) {
            Accept(result);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only Backspace and Delete consult the page. They are swallowed on an empty date, and the
        // clearing callback runs before the base class clears the date, so a false answer keeps
        // the key from reaching DateField at all.
        const bool clear = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
        if (clear && (date().empty() || (clearing && !clearing()))) {
            return;
        }
        DateField::keyPressEvent(event);
    }

    bool Accept(const QString& result) override {
        // A result that does not parse gives an empty date and is refused in the same way as a
        // date the page turns down.
        const Date date = ParseEightDigitsOrEmpty(result.toStdString());
        if (date.empty() || (picked && !picked(date))) {
            return false;
        }
        // The date is set only after picked has accepted it, so the callback still sees the old
        // date in the field.
        setDate(date);
        MoveFocusOn(this);
        return true;
    }
};

// A count changed only by its arrows and the Up and Down keys; a step beyond its range beeps.
class StepBox : public QSpinBox {
public:
    StepBox(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
        setRange(minimum, maximum);
        // Typed input is blocked, so the value can change only through stepBy and the stepping
        // callback, or through setValue in code.
        lineEdit()->setReadOnly(true);
        setAlignment(Qt::AlignRight);
    }

    std::function<bool(int)> stepping;  // false keeps the value

protected:
    // Both directions stay enabled even at the bounds, so a step past the range reaches stepBy and
    // beeps instead of being silently greyed out.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

    void stepBy(int steps) override {
        // For example, a range of 0 to kMaxDependants at value 0 stepped down gives a target of
        // -1, so the box beeps and the value stays.
        const int target = value() + steps;
        if (target < minimum() || target > maximum()) {
            QApplication::beep();
            return;
        }
        // The callback is told the target before the value changes and may already update the
        // page's data; the step is applied only when it returns true.
        if (!stepping || stepping(target)) {
            QSpinBox::stepBy(steps);
        }
    }
};

// The address: after a look-up, entering it puts the cursor at the end, or selects the whole
// "該当郵便番号無し" for overtyping.
class AddressField : public QLineEdit {
public:
    enum class Entry { Default, CursorAtEnd, SelectAll };
    using QLineEdit::QLineEdit;

    // The field may hold the focus already, or be about to receive it.
    void SetFound(const QString& address, Entry entry) {
        setText(address);
        entry_ = entry;
        if (hasFocus()) {
            Apply(entry_);
        }
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        // The base handler runs first because it may select the text when focus arrives by Tab,
        // and Apply has to override that selection.
        QLineEdit::focusInEvent(event);
        Apply(entry_);
        // The mode is reset after one use, so only the first entry after a look-up is arranged
        // this way.
        entry_ = Entry::Default;
    }

private:
    void Apply(Entry entry) {
        if (entry == Entry::CursorAtEnd) {
            deselect();
            // end(false) moves the cursor to the end without extending a selection.
            end(false);
        } else if (entry == Entry::SelectAll) {
            selectAll();
        }
    }

    Entry entry_ = Entry::Default;
};

namespace {

// The address choice list grows with its rows up to this height.
constexpr int kChoiceListHeight = 117;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// SEX true means a male client, so the spouse captions are the wife's.
const t::SpouseCaptions& CaptionsFor(bool maleClient) {
    return maleClient ? t::kWifeCaptions : t::kHusbandCaptions;
}

// An empty birth date gives an empty age; otherwise the age is measured to the program's today.
QString AgeText(const Date& birth) {
    return birth.empty()
               ? QString()
               : t::kAgeOpen + Q(AgeYearsMonthsText(ProgramToday(), birth)) + t::kAgeClose;
}

// A masked field's text: empty while it holds no digit.
QString MaskedValue(const QLineEdit* field) {
    // An input mask leaves its separators in the text even when no digit has been typed, so the
    // presence of a digit decides whether the field holds a value.
    static const QRegularExpression digit("[0-9]");
    return field->text().contains(digit) ? field->text() : QString();
}

// The width of a field that shows the given text, with room for its frame.
int WidthFor(const QWidget* field, const QString& longest) {
    return field->fontMetrics().horizontalAdvance(longest) + 24;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The id is what the group reports in idToggled and what button(id) finds, so it must equal the
// value stored in the case.
QRadioButton* Choice(const char* name, const char* caption, QButtonGroup* group, int id,
                     QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    group->addButton(button, id);
    return button;
}

// The trailing stretch keeps the widgets at their natural width on the left of the cell.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) {
        row->addWidget(w);
    }
    row->addStretch(1);
    return row;
}

bool IsLetterOrDigitKey(const QKeyEvent* key) {
    // Only the first character is checked, and keys that produce no text, such as arrows, never
    // count.
    return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
}

bool IsClearKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
}

// Focus that leaves because a window or menu opened comes back; only a real move counts.
bool LeftForGood(const QEvent* event) {
    // The cast is valid only for focus events; callers pass only FocusOut.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The newlines of the memo are stored as CR LF.
std::string StoredComment(const QString& shown) {
    // The copy is needed because replace changes the string in place. For example, "a\nb" is
    // stored as "a\r\nb", so every line break counts for two characters of the memo's limit.
    return S(QString(shown).replace("\n", "\r\n"));
}

QString ShownComment(const std::string& stored) {
    return Q(stored).replace("\r\n", "\n");
}

}  // namespace

// The order of addTab has to match ClientTab, because ShowFirstTab and MayLeave turn ClientTab
// values into tab indexes. BuildPersonTab must also run first, since later tabs copy birth_'s
// width.
ClientDataPage::ClientDataPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ClientDataPage");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("ZokuPageCtrl");
    tabs_->setUsesScrollButtons(false);  // every tab's caption shows
    tabs_->addTab(BuildPersonTab(), t::kPersonTab);
    tabs_->addTab(BuildDependantsTab(), t::kDependantsTab);
    tabs_->addTab(BuildOkinawaTab(), t::kOkinawaTab);
    tabs_->addTab(BuildAddressTab(), t::kAddressTab);
    tabs_->addTab(BuildAttributesTab(), t::kAttributesTab);
    // The pane holds the name label, and SetListPane later appends the processing list below it.
    listPane_ = new QWidget(this);
    listPane_->setObjectName("ListPane");
    nameLabel_ = new QLabel(t::kNoName, listPane_);
    nameLabel_->setObjectName("NameLabel");
    QFont big = nameLabel_->font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    nameLabel_->setFont(big);
    auto* pane = new QVBoxLayout(listPane_);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(nameLabel_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tabs keep their size hint and the list pane takes any extra width.
    layout->addWidget(tabs_, 0);
    layout->addWidget(listPane_, 1);
    // The signals are connected before Fill, and Fill's filling_ flag keeps its own widget updates
    // from counting as edits.
    ConnectFields();
    ConnectDates();
    ConnectChoices();
    Fill();
}

QWidget* ClientDataPage::BuildPersonTab() {
    auto* tab = new QWidget;
    tab->setObjectName("PersonTab");
    name_ = new NameField(tab);
    name_->setObjectName("NameEdit");
    kana_ = new KanaField(tab);
    kana_->setObjectName("KanaEdit");
    CaptureReadings(name_, kana_);
    auto* sex = new QButtonGroup(tab);
    // Ids 1 and 0 match the value of SEX, which Fill and SexChosen rely on.
    man_ = Choice("ManRB", t::kMale, sex, 1, tab);
    woman_ = Choice("WomanRB", t::kFemale, sex, 0, tab);
    birth_ = new ClientDateField(tab);
    birth_->setObjectName("BirthEdit");
    age_ = new QLabel(tab);
    age_->setObjectName("AgeLabel");
    // The minimum width fits half as many sample characters as the name's byte limit.
    name_->setMinimumWidth(WidthFor(name_, QString(kNameBytes / 2, QChar(0x6F22))));
    kana_->setMinimumWidth(WidthFor(kana_, QString(kKanaCharacters, QChar(0xFF8A))));
    birth_->setFixedWidth(WidthFor(birth_, "平成99年99月99日"));
    age_->setMinimumWidth(WidthFor(age_, "（99歳 11ヶ月）"));

    auto* grid = new QGridLayout(tab);
    grid->addWidget(Caption(t::kName, name_, tab), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(Caption(t::kKana, kana_, tab), 1, 0);
    grid->addWidget(kana_, 1, 1);
    grid->addWidget(Caption(t::kSex, man_, tab), 2, 0);
    grid->addLayout(Row({man_, woman_}), 2, 1);
    grid->addWidget(Caption(t::kBirth, birth_, tab), 3, 0);
    grid->addLayout(Row({birth_, age_}), 3, 1);
    auto* line = new QFrame(tab);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 4, 0, 1, 3);
    AddSpouseRows(tab, grid, 5);
    grid->setColumnStretch(1, 1);
    // The stretch goes on a row past the last one, so the rows stay packed at the top of the tab.
    grid->setRowStretch(grid->rowCount(), 1);
    return tab;
}

// The spouse rows share the grid of the client's fields, so that every field starts at the same
// place; the spouse's picture and switch stand in a column of their own.
void ClientDataPage::AddSpouseRows(QWidget* tab, QGridLayout* grid, int row) {
    spouseCaption_ = new QLabel(tab);
    spouseCaption_->setObjectName("HaiguCaption");
    auto* choice = new QButtonGroup(tab);
    spouseYes_ = Choice("HaiguYesRB", t::kSpouseYes, choice, 1, tab);
    spouseNo_ = Choice("HaiguNoRB", t::kSpouseNo, choice, 0, tab);
    // The caption's buddy is the Yes button, so the caption's shortcut takes focus there.
    spouseCaption_->setBuddy(spouseYes_);
    spouseBirth_ = new ClientDateField(tab);
    spouseBirth_->setObjectName("HaiBirthEdit");
    spouseAge_ = new QLabel(tab);
    spouseAge_->setObjectName("HaiAgeLabel");
    marriage_ = new ClientDateField(tab);
    marriage_->setObjectName("MariEdit");
    spouseName_ = new QLineEdit(tab);
    spouseName_->setObjectName("HaiNameEdit");
    spouseKana_ = new QLineEdit(tab);
    spouseKana_->setObjectName("HaiKnameEdit");
    spouseNameButton_ = new QPushButton(tab);
    spouseNameButton_->setObjectName("HaiNameSetBtn");
    noSupplement_ = new QCheckBox(t::kNoSupplement, tab);
    noSupplement_->setObjectName("CheckBox1");
    // The spouse's names can change only through the names dialog or by linking a stored case,
    // never by typing.
    for (QLineEdit* shown : {spouseName_, spouseKana_}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    // birth_ has a fixed width at this point, so its maximum width equals that width and the date
    // fields line up.
    spouseBirth_->setFixedWidth(birth_->maximumWidth());
    marriage_->setFixedWidth(birth_->maximumWidth());
    spouseName_->setMinimumWidth(name_->minimumWidth());
    spouseKana_->setMinimumWidth(kana_->minimumWidth());
    // This caption, the name caption, the data caption and the panel caption get their texts in
    // UpdateSpouseControls, because they depend on the client's sex.
    spouseBirthCaption_ = Caption({}, spouseBirth_, tab);
    spouseNameCaption_ = new QLabel(tab);
    auto* marriageCaption = Caption(t::kMarriage, marriage_, tab);
    spouseDataCaption_ = new QLabel(tab);
    spousePicture_ = new QLabel(tab);
    spousePicture_->setObjectName("HaiImagePanel");
    spousePicture_->setFrameShape(QFrame::StyledPanel);
    spousePicture_->setAlignment(Qt::AlignCenter);
    spousePicture_->setFixedSize(48, 48);
    spouseSwitch_ = new QPushButton(t::kSpouseSwitch, tab);
    spouseSwitch_->setObjectName("HaiBtn");
    QSizePolicy keepPlace = spouseSwitch_->sizePolicy();
    // The switch hides while no spouse case is linked; keeping its size stops the column from
    // shifting when it appears.
    keepPlace.setRetainSizeWhenHidden(true);
    spouseSwitch_->setSizePolicy(keepPlace);
    // UpdateSpouseControls enables every widget in this list together, following HAIGUSYA.
    spouseFields_ = {spouseBirthCaption_, spouseBirth_,       spouseAge_,  marriageCaption,
                     marriage_,           spouseNameCaption_, spouseName_, spouseKana_,
                     spouseNameButton_,   noSupplement_};

    grid->addWidget(spouseCaption_, row, 0);
    grid->addLayout(Row({spouseYes_, spouseNo_}), row, 1);
    grid->addWidget(spouseBirthCaption_, row + 1, 0);
    grid->addLayout(Row({spouseBirth_, spouseAge_}), row + 1, 1);
    grid->addWidget(marriageCaption, row + 2, 0);
    grid->addLayout(Row({marriage_}), row + 2, 1);
    grid->addWidget(spouseNameCaption_, row + 3, 0);
    grid->addWidget(spouseName_, row + 3, 1);
    grid->addWidget(spouseKana_, row + 4, 1);
    grid->addLayout(Row({spouseNameButton_}), row + 5, 1);
    grid->addWidget(noSupplement_, row + 6, 0, 1, 2);
    grid->addWidget(spouseDataCaption_, row, 2, Qt::AlignHCenter);
    grid->addWidget(spousePicture_, row + 1, 2, 2, 1, Qt::AlignHCenter);
    grid->addWidget(spouseSwitch_, row + 3, 2);
}

QWidget* ClientDataPage::BuildDependantsTab() {
    auto* tab = new QWidget;
    tab->setObjectName("DependantsTab");
    // The count ranges from 0 to kMaxDependants, and DependantsCountChanging gives every step a
    // chance to be refused.
    dependantsCount_ = new StepBox(0, kMaxDependants, tab);
    dependantsCount_->setObjectName("FuyouNEdit");
    dependantsCount_->setToolTip(t::kDependantsCountHint);
    dependants_ = new QListWidget(tab);
    dependants_->setObjectName("FuyoListBox");
    dependants_->setMinimumWidth(WidthFor(dependants_, "9  平成99年99月99日(99歳 11ヶ月)") + 24);
    // The height fits one more text line than the largest number of dependants.
    dependants_->setMinimumHeight(dependants_->fontMetrics().height() * (kMaxDependants + 1) + 8);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(Caption(t::kDependantsCount, dependantsCount_, tab), 0, 0);
    grid->addLayout(Row({dependantsCount_}), 0, 1);
    grid->addWidget(dependants_, 1, 0, 1, 2);
    grid->addWidget(new QLabel(t::kDisabledMark, tab), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* ClientDataPage::BuildOkinawaTab() {
    auto* tab = new QWidget;
    tab->setObjectName("OkinawaTab");
    auto* okinawa = new QGroupBox(t::kOkinawaQuestion, tab);
    auto* okinawaChoice = new QButtonGroup(okinawa);
    okinawaYes_ = Choice("OkiYesRB", t::kYes, okinawaChoice, 1, okinawa);
    okinawaNo_ = Choice("OkiNoRB", t::kNo, okinawaChoice, 0, okinawa);
    okinawaFrom_ = new ClientDateField(okinawa);
    okinawaFrom_->setObjectName("OkiFrEdit");
    okinawaTo_ = new ClientDateField(okinawa);
    okinawaTo_->setObjectName("OkiToEdit");
    okinawaFrom_->setFixedWidth(birth_->maximumWidth());
    okinawaTo_->setFixedWidth(birth_->maximumWidth());
    auto* okinawaLayout = new QGridLayout(okinawa);
    okinawaLayout->addLayout(Row({okinawaYes_, okinawaNo_}), 0, 0, 1, 4);
    okinawaLayout->addWidget(Caption(t::kOkinawaFrom, okinawaFrom_, okinawa), 1, 0);
    okinawaLayout->addWidget(okinawaFrom_, 1, 1);
    okinawaLayout->addWidget(Caption(t::kOkinawaTo, okinawaTo_, okinawa), 1, 2);
    okinawaLayout->addWidget(okinawaTo_, 1, 3);
    okinawaLayout->setColumnStretch(4, 1);

    auto* disability = new QGroupBox(t::kDisabilityQuestion, tab);
    // Ids 0, 1 and 2 are the values of SYOGAI_FLG; Fill clamps the stored flag into this range
    // before checking a button.
    disability_ = new QButtonGroup(disability);
    QRadioButton* none = Choice("SyogaiNoRB", t::kNo, disability_, 0, disability);
    QRadioButton* kosei = Choice("SyogaiKoRB", t::kDisabilityKosei, disability_, 1, disability);
    QRadioButton* kyosai = Choice("SyogaiKyoRB", t::kDisabilityKyosai, disability_, 2, disability);
    // The grade ranges from 1 to 3 and is enabled only while a disability is chosen.
    grade_ = new StepBox(1, 3, disability);
    grade_->setObjectName("TouKyuNEdit");
    auto* disabilityLayout = new QGridLayout(disability);
    disabilityLayout->addLayout(Row({none, kosei, kyosai}), 0, 0, 1, 2);
    disabilityLayout->addWidget(Caption(t::kGrade, grade_, disability), 1, 0);
    disabilityLayout->addLayout(Row({grade_}), 1, 1);
    disabilityLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(okinawa);
    layout->addWidget(disability);
    layout->addStretch(1);
    return tab;
}

QWidget* ClientDataPage::BuildAddressTab() {
    auto* tab = new QWidget;
    tab->setObjectName("AddressTab");
    zip_ = new QLineEdit(tab);
    zip_->setObjectName("ZipMEdit");
    zip_->setInputMask("999-9999;_");
    // Input methods are off so that digits go straight into the mask; the telephone and pension
    // number fields do the same.
    zip_->setAttribute(Qt::WA_InputMethodEnabled, false);
    reread_ = new QToolButton(tab);
    reread_->setObjectName("ReSetSB");
    reread_->setText("↻");
    reread_->setToolTip(t::kRereadHint);
    // Tabbing skips the button; leaving the postal code field already triggers a look-up when one
    // is wanted.
    reread_->setFocusPolicy(Qt::NoFocus);
    address_ = new AddressField(tab);
    address_->setObjectName("AddressEdit");
    LimitToBytes(address_, kAddressBytes);
    addressChoices_ = new QListWidget(tab);
    addressChoices_->setObjectName("AddressChoiceList");
    // The choice list is shown only when a look-up finds more than one address, and it takes the
    // address field's place while shown.
    addressChoices_->hide();
    tel_ = new QLineEdit(tab);
    tel_->setObjectName("TelEdit");
    // The validator accepts digits and hyphens, up to kTelBytes characters in all.
    tel_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[0-9-]{0,%1}").arg(kTelBytes)), tel_));
    tel_->setAttribute(Qt::WA_InputMethodEnabled, false);
    pensionNumber_ = new QLineEdit(tab);
    pensionNumber_->setObjectName("KisoNoMEdit");
    pensionNumber_->setInputMask("9999-999999;_");
    pensionNumber_->setAttribute(Qt::WA_InputMethodEnabled, false);
    zip_->setFixedWidth(WidthFor(zip_, "000-0000"));
    tel_->setFixedWidth(WidthFor(tel_, QString(kTelBytes, '0')));
    pensionNumber_->setFixedWidth(WidthFor(pensionNumber_, "0000-000000"));
    address_->setMinimumWidth(WidthFor(address_, QString(24, QChar(0x6F22))));

    auto* grid = new QGridLayout(tab);
    grid->addWidget(Caption(t::kZip, zip_, tab), 0, 0);
    grid->addLayout(Row({zip_, reread_}), 0, 1);
    grid->addWidget(Caption(t::kAddress, address_, tab), 1, 0);
    grid->addWidget(address_, 1, 1);
    grid->addWidget(addressChoices_, 1, 1);  // in the address's place while it is shown
    grid->addWidget(Caption(t::kTel, tel_, tab), 2, 0);
    grid->addLayout(Row({tel_}), 2, 1);
    grid->addWidget(Caption(t::kPensionNumber, pensionNumber_, tab), 3, 0);
    grid->addLayout(Row({pensionNumber_}), 3, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    // The choice list sits between the address and the telephone in the tab order; only one of the
    // first two is visible at a time.
    QWidget::setTabOrder(address_, addressChoices_);
    QWidget::setTabOrder(addressChoices_, tel_);
    return tab;
}

QWidget* ClientDataPage::BuildAttributesTab() {
    auto* tab = new QWidget;
    tab->setObjectName("AttributesTab");
    attributeCaption1_ = new QLabel(t::kAttribute1Undefined, tab);
    attributeCaption1_->setObjectName("AttriLabel1");
    attribute1_ = new QComboBox(tab);
    attribute1_->setObjectName("FillerCombo1");
    attributeCaption2_ = new QLabel(t::kAttribute2Undefined, tab);
    attributeCaption2_->setObjectName("AttriLabel2");
    attribute2_ = new QComboBox(tab);
    attribute2_->setObjectName("FillerCombo2");
    comment_ = new QPlainTextEdit(tab);
    comment_->setObjectName("ComentMemo");
    // Tab leaves the memo instead of inserting a tab character.
    comment_->setTabChangesFocus(true);
    for (QComboBox* combo : {attribute1_, attribute2_}) {
        combo->setMinimumWidth(WidthFor(combo, "99999 " + QString(20, QChar(0x6F22))));
        attributeCaption1_->setBuddy(attribute1_);
        attributeCaption2_->setBuddy(attribute2_);
    }
    // The grid is kept in a member because SetMasters places the captions again with a different
    // column span.
    attributesGrid_ = new QGridLayout(tab);
    attributesGrid_->addWidget(attributeCaption1_, 0, 0);
    attributesGrid_->addLayout(Row({attribute1_}), 0, 1);
    attributesGrid_->addWidget(attributeCaption2_, 1, 0);
    attributesGrid_->addLayout(Row({attribute2_}), 1, 1);
    attributesGrid_->addWidget(Caption(t::kComment, comment_, tab), 2, 0, 1, 2);
    attributesGrid_->addWidget(comment_, 3, 0, 1, 2);
    attributesGrid_->setColumnStretch(1, 1);
    attributesGrid_->setRowStretch(3, 1);
    return tab;
}

void ClientDataPage::SetListPane(QWidget* list) {
    // The list is reparented to the pane and appended below the name label.
    list->setParent(listPane_);
    listPane_->layout()->addWidget(list);
}

void ClientDataPage::SetMasters(const MasterLists& masters) {
    const struct {
        const MasterAttribute& attribute;
        QLabel* caption;
        QComboBox* combo;
        const char* undefined;
        int row;
    } attributes[] = {
        {masters.attribute1, attributeCaption1_, attribute1_, t::kAttribute1Undefined, 0},
        {masters.attribute2, attributeCaption2_, attribute2_, t::kAttribute2Undefined, 1}};
    // The flag is saved and restored rather than cleared, so a call made while the page is already
    // filling leaves it raised.
    const bool filling = filling_;
    filling_ = true;
    for (const auto& a : attributes) {
        // An attribute counts as defined only if it is flagged and has a title; otherwise its
        // combo hides and the caption shows the undefined note.
        const bool defined = a.attribute.defined && !a.attribute.title.empty();
        a.caption->setText(defined ? Q(a.attribute.title) : a.undefined);
        a.combo->clear();
        for (const AttributeValue& v : a.attribute.values) {
            // Each item's data is the value's NO, which is what FILLER_1 and FILLER_2 store and
            // what FillAttributes searches for.
            a.combo->addItem(AttributeText(a.attribute, v.NO), v.NO);
        }
        a.combo->setVisible(defined);
        // An undefined attribute's note keeps the captions' column narrow.
        attributesGrid_->addWidget(a.caption, a.row, 0, 1, defined ? 1 : 2);
    }
    // The combos were rebuilt, so the stored attribute values are selected again.
    FillAttributes();
    filling_ = filling;
}

void ClientDataPage::ConnectFields() {
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        data_.person.NAME = S(text);
        // The large name label above the list follows the name as it is typed, with a placeholder
        // when the name is empty.
        nameLabel_->setText(text.isEmpty() ? QString(t::kNoName) : text);
        Edited();
    });
    connect(kana_, &QLineEdit::textChanged, this, [this](const QString& text) {
        data_.person.KANA = S(text);
        Edited();
    });
    connect(noSupplement_, &QCheckBox::toggled, this, [this](bool on) {
        data_.person.KyoseiKakyuNoFlg = on;
        Edited();
    });
    connect(spouseNameButton_, &QPushButton::clicked, this, &ClientDataPage::EnterSpouseNames);
    // The request carries the linked spouse's record number, and the button shows only while such
    // a link exists.
    connect(spouseSwitch_, &QPushButton::clicked, this,
            [this] { emit spouseCaseRequested(data_.person.HAI_RECNO); });
    dependantsCount_->stepping = [this](int count) { return DependantsCountChanging(count); };
    // itemChanged also fires when FillDependants builds the rows, so writes are skipped during
    // filling and for rows outside the dependants vector.
    connect(dependants_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int line = dependants_->row(item);
        if (filling_ || line < 0 || line >= static_cast<int>(data_.dependants.size())) {
            return;
        }
        data_.dependants[static_cast<size_t>(line)].SYOGAI = item->checkState() == Qt::Checked;
        // A click on a row's check box reports itemChanged before itemClicked; this flag stops
        // that same click from also opening the date picker.
        checkToggled_ = true;
        Edited();
    });
    // A click on a row away from its check box opens the picker for that dependant's birth date.
    connect(dependants_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!checkToggled_) {
            PickDependantDate(dependants_->row(item));
        }
        checkToggled_ = false;
    });
    // The grade is stored only while a disability is chosen; with none chosen the class stays as
    // DisabilityChosen set it.
    connect(grade_, &QSpinBox::valueChanged, this, [this](int grade) {
        if (data_.contact.SYOGAI_FLG > 0) {
            data_.contact.SYOGAI_CLASS = grade;
        }
        Edited();
    });
    // A postal code without any digit is stored as empty.
    connect(zip_, &QLineEdit::textChanged, this, [this] {
        data_.contact.ZIP = S(MaskedValue(zip_));
        Edited();
    });
    // After a manual look-up, focus goes to the choice list when several addresses came back, and
    // to the address field otherwise.
    connect(reread_, &QToolButton::clicked, this, [this] {
        LookUpAddress();
        (addressChoices_->isVisible() ? static_cast<QWidget*>(addressChoices_) : address_)
            ->setFocus();
    });
    connect(address_, &QLineEdit::textChanged, this, [this](const QString& text) {
        data_.contact.ADRESS = S(text);
        Edited();
    });
    connect(tel_, &QLineEdit::textChanged, this, [this](const QString& text) {
        data_.contact.TEL = S(text);
        Edited();
    });
    connect(pensionNumber_, &QLineEdit::textChanged, this, [this] {
        data_.contact.ZEVIVE_NO = S(MaskedValue(pensionNumber_));
        Edited();
    });
    // With no item selected, currentData is an invalid variant and toInt gives 0, so a cleared
    // combo stores 0.
    connect(attribute1_, &QComboBox::currentIndexChanged, this, [this] {
        data_.contact.FILLER_1 = attribute1_->currentData().toInt();
        Edited();
    });
    connect(attribute2_, &QComboBox::currentIndexChanged, this, [this] {
        data_.contact.FILLER_2 = attribute2_->currentData().toInt();
        Edited();
    });
    connect(comment_, &QPlainTextEdit::textChanged, this, &ClientDataPage::CommentChanged);
    // Drops are handled in eventFilter: on the spouse picture they link a spouse, and on the tabs
    // they ask for the cases to open.
    spousePicture_->setAcceptDrops(true);
    tabs_->setAcceptDrops(true);
    // The list's viewport is watched because mouse presses on the rows arrive there, not at the
    // list itself.
    for (QObject* watched : std::initializer_list<QObject*>{dependants_, dependants_->viewport(),
                                                            zip_, addressChoices_, attribute1_,
                                                            attribute2_, spousePicture_, tabs_}) {
        watched->installEventFilter(this);
    }
}

void ClientDataPage::ConnectDates() {
    birth_->picked = [this](const Date& d) { return BirthPicked(d); };
    birth_->clearing = [this] { return BirthCleared(); };
    // A refused spouse birth date leaves the field and the case unchanged; a taken one also
    // updates the spouse's age.
    spouseBirth_->picked = [this](const Date& d) {
        if (Refused(PickedDateRefusal(d, ProgramToday(), DateLimit::OldLawAndFuture),
                    spouseBirth_)) {
            return false;
        }
        data_.person.HAI_BIRTH = d;
        UpdateAges();
        Edited();
        return true;
    };
    // Clearing the spouse's birth date is never refused, while clearing the client's asks first
    // through BirthCleared.
    spouseBirth_->clearing = [this] {
        data_.person.HAI_BIRTH = {};
        UpdateAges();
        Edited();
        return true;
    };
    marriage_->picked = [this](const Date& d) { return MarriagePicked(d); };
    marriage_->clearing = [this] {
        data_.person.MARIDE = {};
        Edited();
        return true;
    };
    // The start of the Okinawa period is checked with DateLimit::OldLaw, a limit different from
    // the one used for birth dates.
    okinawaFrom_->picked = [this](const Date& d) {
        if (Refused(PickedDateRefusal(d, ProgramToday(), DateLimit::OldLaw), okinawaFrom_)) {
            return false;
        }
        data_.person.S_OKINAWA = d;
        Edited();
        return true;
    };
    okinawaFrom_->clearing = [this] {
        data_.person.S_OKINAWA = {};
        Edited();
        return true;
    };
    okinawaTo_->picked = [this](const Date& d) { return OkinawaEndPicked(d); };
    okinawaTo_->clearing = [this] {
        data_.person.E_OKINAWA = {};
        Edited();
        return true;
    };
}

void ClientDataPage::ConnectChoices() {
    // In an exclusive group man_ toggles both when chosen and when woman_ is chosen, so this one
    // connection covers both sexes.
    connect(man_, &QRadioButton::toggled, this, [this](bool male) {
        if (!filling_) {
            SexChosen(male);
        }
    });
    // In the same way, spouseYes_ toggles for both answers of the spouse choice.
    connect(spouseYes_, &QRadioButton::toggled, this, [this](bool yes) {
        if (!filling_) {
            SpouseChosen(yes);
        }
    });
    connect(okinawaYes_, &QRadioButton::toggled, this, [this](bool yes) {
        if (filling_) {
            return;
        }
        data_.person.OKINAWA = yes;
        // Answering no clears both Okinawa dates in the case and in the fields.
        if (!yes) {
            data_.person.S_OKINAWA = {};
            data_.person.E_OKINAWA = {};
            okinawaFrom_->clearDate();
            okinawaTo_->clearDate();
        }
        UpdateEnabling();
        Edited();
    });
    // idToggled fires for the button being unchecked as well as the one being checked, so only the
    // checked id is handled.
    connect(disability_, &QButtonGroup::idToggled, this, [this](int flag, bool checked) {
        if (checked && !filling_) {
            DisabilityChosen(flag);
        }
    });
}

void ClientDataPage::Load(const T_CASE_REC& rec) {
    data_ = ClientDataOf(rec);
    Fill();
}

void ClientDataPage::Fill() {
    // The flag is set to false at the end rather than restored, so Fill must not be called while
    // an outer caller still needs filling_ raised.
    filling_ = true;
    const T_JNJR99_REC& p = data_.person;
    const T_JNJR97_REC& c = data_.contact;
    name_->setText(Q(p.NAME));
    nameLabel_->setText(p.NAME.empty() ? QString(t::kNoName) : Q(p.NAME));
    kana_->setText(Q(p.KANA));
    (p.SEX ? man_ : woman_)->setChecked(true);
    birth_->setDate(p.BIRTH);
    FillSpouse();
    dependantsCount_->setValue(static_cast<int>(data_.dependants.size()));
    FillDependants();
    (p.OKINAWA ? okinawaYes_ : okinawaNo_)->setChecked(true);
    // The Okinawa fields show the stored dates only when OKINAWA is set; the case keeps them
    // either way.
    okinawaFrom_->setDate(p.OKINAWA ? p.S_OKINAWA : Date{});
    okinawaTo_->setDate(p.OKINAWA ? p.E_OKINAWA : Date{});
    // A stored flag outside 0 to 2 checks the nearest button, so 5 checks button 2, while the case
    // keeps its own value.
    const int flag = std::clamp(c.SYOGAI_FLG, 0, 2);
    disability_->button(flag)->setChecked(true);
    // With no disability, or a class below 1, the box shows grade 3, which becomes the class once
    // a disability is chosen.
    grade_->setValue(flag > 0 && c.SYOGAI_CLASS >= 1 ? c.SYOGAI_CLASS : 3);
    // A stored postal code without digits is shown as an empty field.
    zip_->setText(c.ZIP.find_first_of("0123456789") == std::string::npos ? QString() : Q(c.ZIP));
    address_->setText(Q(c.ADRESS));
    // Any choice list left from an earlier look-up is dropped and the address field shown again.
    address_->show();
    addressChoices_->hide();
    tel_->setText(Q(c.TEL));
    pensionNumber_->setText(Q(c.ZEVIVE_NO));
    FillAttributes();
    // shownComment_ is the last text accepted, which CommentChanged restores when an edit goes
    // over the memo's limits.
    shownComment_ = ShownComment(p.COMENT);
    comment_->setPlainText(shownComment_);
    UpdateAges();
    UpdateEnabling();
    filling_ = false;
}

void ClientDataPage::FillSpouse() {
    const T_JNJR99_REC& p = data_.person;
    (p.HAIGUSYA ? spouseYes_ : spouseNo_)->setChecked(true);
    spouseBirth_->setDate(p.HAIGUSYA ? p.HAI_BIRTH : Date{});
    marriage_->setDate(p.HAIGUSYA ? p.MARIDE : Date{});
    spouseName_->setText(Q(data_.spouseName));
    spouseKana_->setText(Q(data_.spouseKana));
    noSupplement_->setChecked(p.KyoseiKakyuNoFlg);
    UpdateSpouseControls();
}

void ClientDataPage::FillDependants() {
    // The flag is restored afterwards, so this works both inside Fill and on its own.
    const bool filling = filling_;
    filling_ = true;
    // The selected row is kept across the rebuild. For example, row 4 with only two rows left
    // selects row 1, and an empty list selects no row.
    const int current = dependants_->currentRow();
    dependants_->clear();
    for (size_t i = 0; i < data_.dependants.size(); ++i) {
        const T_JNJR95_REC& d = data_.dependants[i];
        auto* item = new QListWidgetItem(
            Q(DependantLine(d, static_cast<int>(i) + 1, ProgramToday())), dependants_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(d.SYOGAI ? Qt::Checked : Qt::Unchecked);
    }
    dependants_->setCurrentRow(std::min(std::max(current, 0), dependants_->count() - 1));
    // An empty list is disabled, so no row can be clicked for a date.
    dependants_->setEnabled(!data_.dependants.empty());
    filling_ = filling;
}

void ClientDataPage::FillAttributes() {
    // findData returns -1 when no item carries the stored value, which leaves the combo without a
    // selection.
    attribute1_->setCurrentIndex(attribute1_->findData(data_.contact.FILLER_1));
    attribute2_->setCurrentIndex(attribute2_->findData(data_.contact.FILLER_2));
}

void ClientDataPage::UpdateSpouseControls() {
    const T_JNJR99_REC& p = data_.person;
    const t::SpouseCaptions& captions = CaptionsFor(p.SEX);
    spouseCaption_->setText(captions.panel);
    spouseBirthCaption_->setText(captions.birth);
    spouseNameCaption_->setText(captions.name);
    spouseDataCaption_->setText(captions.data);
    spouseNameButton_->setText(captions.nameButton);
    spouseSwitch_->setToolTip(captions.switchHint);
    // A spouse is linked when the case points to another stored case through a positive HAI_RECNO.
    const bool linked = p.HAIGUSYA && p.HAI_RECNO > 0;
    for (QWidget* field : spouseFields_) {
        field->setEnabled(p.HAIGUSYA);
    }
    // Only a linked spouse shows a picture; an unlinked one shows a hint that a case can be
    // dropped there.
    spousePicture_->setPixmap(linked ? CasePicture(!p.SEX, false, 40).pixmap(40, 40) : QPixmap());
    spousePicture_->setToolTip(linked ? QString() : QString(t::kSpouseDropHint));
    spouseSwitch_->setVisible(linked);
    // The names button is offered only for a spouse who is neither linked nor named yet.
    const bool nameWanted = p.HAIGUSYA && !linked && data_.spouseName.empty();
    spouseNameButton_->setVisible(nameWanted);
    spouseNameButton_->setEnabled(nameWanted);
}

void ClientDataPage::UpdateEnabling() {
    okinawaFrom_->setEnabled(data_.person.OKINAWA);
    okinawaTo_->setEnabled(data_.person.OKINAWA);
    grade_->setEnabled(data_.contact.SYOGAI_FLG > 0);
}

void ClientDataPage::UpdateAges() {
    age_->setText(AgeText(data_.person.BIRTH));
    spouseAge_->setText(AgeText(data_.person.HAI_BIRTH));
}

void ClientDataPage::Edited() {
    if (filling_) {
        return;
    }
    data_.edited = true;
    emit edited();
}

void ClientDataPage::ShowFirstTab() {
    tabs_->setCurrentIndex(static_cast<int>(ClientTab::Person));
    name_->setFocus();
}

// An empty message means no refusal; otherwise the warning names the field to focus, or none when
// it is null.
bool ClientDataPage::Refused(const std::string& message, QWidget* field) {
    if (message.empty()) {
        return false;
    }
    Messages::Warn(this, Q(message), field);
    return true;
}

void ClientDataPage::SexChosen(bool male) {
    // A toggle to the sex already stored does nothing; this also absorbs the second toggled signal
    // of the pair.
    if (male == data_.person.SEX) {
        return;
    }
    const std::string refusal = SexChangeRefusal(data_);
    if (!refusal.empty()) {
        // The radio buttons are switched back under filling_, so the revert does not count as a
        // change of sex.
        filling_ = true;
        (data_.person.SEX ? man_ : woman_)->setChecked(true);
        filling_ = false;
        Messages::Warn(this, Q(refusal), data_.person.SEX ? man_ : woman_);
        return;
    }
    data_.person.SEX = male;
    UpdateSpouseControls();
    Edited();
}

void ClientDataPage::SpouseChosen(bool yes) {
    if (!yes) {
        // ClearSpouse empties the spouse in the case, and the widgets are then refilled from it
        // without counting as edits.
        ClearSpouse(data_);
        filling_ = true;
        FillSpouse();
        filling_ = false;
        Edited();
        return;
    }
    data_.person.HAIGUSYA = true;
    // Choosing yes opens the names dialog at once; if it is cancelled, the names stay empty and
    // the names button stays offered.
    EnterSpouseNames();
    UpdateSpouseControls();
    Edited();
    spouseBirth_->setFocus();
}

void ClientDataPage::EnterSpouseNames() {
    // The dialog starts from defaults taken from the case.
    TNENHEF dialog(SpouseNameDefaults(data_), this);
    if (dialog.exec() == QDialog::Accepted) {
        const SpouseNames names = dialog.names();
        data_.spouseName = names.name;
        data_.spouseKana = names.kana;
        spouseName_->setText(Q(names.name));
        spouseKana_->setText(Q(names.kana));
        Edited();
    }
    // The controls are updated even after a cancel, so the names button hides as soon as a name
    // exists.
    UpdateSpouseControls();
}

bool ClientDataPage::BirthPicked(const Date& date) {
    if (Refused(PickedDateRefusal(date, ProgramToday(), DateLimit::OldLawAndFuture), birth_)) {
        return false;
    }
    // Yes wipes the entered records and takes the date, No keeps them and still takes the date,
    // and Cancel refuses the date and puts focus back on the field.
    if (BirthChangeAsks(data_, date)) {
        const Messages::Answer answer =
            Messages::Ask(this, t::kBirthChanged, Messages::Buttons::YesNoCancel);
        if (answer == Messages::Answer::Cancel) {
            birth_->setFocus();
            return false;
        }
        if (answer == Messages::Answer::Yes) {
            WipeEnteredRecords(data_, true);
        }
    }
    data_.person.BIRTH = date;
    UpdateAges();
    Edited();
    return true;
}

bool ClientDataPage::BirthCleared() {
    // A birth date can be cleared only after the user confirms wiping the entered records; Cancel
    // keeps the date.
    if (HasEnteredRecords(data_)) {
        if (Messages::Ask(this, t::kBirthCleared, Messages::Buttons::OkCancel) ==
            Messages::Answer::Cancel) {
            return false;
        }
        WipeEnteredRecords(data_, false);
    }
    data_.person.BIRTH = {};
    UpdateAges();
    Edited();
    return true;
}

bool ClientDataPage::MarriagePicked(const Date& date) {
    if (Refused(PickedDateRefusal(date, ProgramToday(), DateLimit::OldLawAndFuture), marriage_)) {
        return false;
    }
    data_.person.MARIDE = date;
    // The spouse's periods are derived again from the new marriage date, using the linked spouse's
    // stored periods or none when there is no link.
    RederiveSpousePeriods(data_, SpousePeriods());
    Edited();
    return true;
}

bool ClientDataPage::OkinawaEndPicked(const Date& date) {
    if (Refused(PickedDateRefusal(date, ProgramToday(), DateLimit::OldLaw), okinawaTo_)) {
        return false;
    }
    // An end date out of order with the start clears both dates, warns the user and refuses the
    // end date, leaving focus on the start field.
    if (OkinawaPeriodReversed(data_.person.S_OKINAWA, date)) {
        data_.person.S_OKINAWA = {};
        data_.person.E_OKINAWA = {};
        okinawaFrom_->clearDate();
        okinawaTo_->clearDate();
        Edited();
        Messages::Warn(this, t::kOkinawaInvalid, okinawaFrom_);
        return false;
    }
    data_.person.E_OKINAWA = date;
    Edited();
    return true;
}

std::vector<T_JNJR03_REC> ClientDataPage::SpousePeriods() const {
    // Without a linked spouse or a way to look up cases, there are no periods.
    if (data_.person.HAI_RECNO <= 0 || !caseLookup_) {
        return {};
    }
    const std::optional<T_CASE_REC> spouse = caseLookup_(data_.person.HAI_RECNO);
    return spouse ? spouse->StoredPeriods() : std::vector<T_JNJR03_REC>{};
}

bool ClientDataPage::DependantsCountChanging(int count) {
    // A non-empty question has to be confirmed; Cancel refuses the step and keeps the count.
    const std::string question = DependantsDownQuestion(data_, count);
    if (!question.empty() &&
        Messages::Ask(this, Q(question), Messages::Buttons::OkCancel) == Messages::Answer::Cancel) {
        return false;
    }
    // The case and the list change before StepBox applies the step, because stepping is asked
    // before the value moves.
    SetDependantCount(data_, count);
    FillDependants();
    Edited();
    return true;
}

void ClientDataPage::PickDependantDate(int line) {
    if (line < 0 || line >= static_cast<int>(data_.dependants.size())) {
        return;
    }
    // The picker opens over the list, and a cancelled pick gives an empty date that changes
    // nothing.
    const Date date = ParseEightDigitsOrEmpty(S(PickDateOver(dependants_)));
    if (date.empty() ||
        Refused(PickedDateRefusal(date, ProgramToday(), DateLimit::OldLawAndFuture), dependants_)) {
        return;
    }
    data_.dependants[static_cast<size_t>(line)].BIRTH = date;
    FillDependants();
    Edited();
}

void ClientDataPage::EraseDependant(int line) {
    // Only a line that already has a birth date can be erased, and the user has to confirm it
    // first.
    if (line < 0 || line >= static_cast<int>(data_.dependants.size()) ||
        data_.dependants[static_cast<size_t>(line)].BIRTH.empty()) {
        return;
    }
    if (Messages::Ask(this, Q(DependantEraseQuestion(line + 1)), Messages::Buttons::OkCancel) ==
        Messages::Answer::Cancel) {
        return;
    }
    RemoveDependant(data_, line);
    filling_ = true;
    // setValue does not pass through stepBy, so the count follows the removal without asking the
    // count question again.
    dependantsCount_->setValue(static_cast<int>(data_.dependants.size()));
    filling_ = false;
    FillDependants();
    Edited();
}

void ClientDataPage::DisabilityChosen(int flag) {
    // A disabled grade box means no disability was chosen before, since UpdateEnabling ties the
    // box to SYOGAI_FLG.
    const bool wasDisabled = !grade_->isEnabled();
    data_.contact.SYOGAI_FLG = flag;
    if (flag == 0) {
        data_.contact.SYOGAI_CLASS = 0;
    } else {
        // Changing from none to a disability resets the grade to 3; changing between the two kinds
        // keeps the grade already shown.
        if (wasDisabled) {
            filling_ = true;
            grade_->setValue(3);
            filling_ = false;
        }
        data_.contact.SYOGAI_CLASS = grade_->value();
    }
    UpdateEnabling();
    Edited();
}

void ClientDataPage::CommentChanged() {
    if (filling_) {
        return;
    }
    const QString shown = comment_->toPlainText();
    const std::string stored = StoredComment(shown);
    // The memo is measured in its stored CR LF form, so text that cannot be encoded or that goes
    // over kCommentBytes is refused with a beep.
    if (!EncodeCp932(stored).ok || Cp932Width(stored) > kCommentBytes) {
        QApplication::beep();
        filling_ = true;
        // The last accepted text comes back under filling_, so the textChanged it raises is
        // ignored, and the cursor goes to the end.
        comment_->setPlainText(shownComment_);
        comment_->moveCursor(QTextCursor::End);
        filling_ = false;
        return;
    }
    shownComment_ = shown;
    data_.person.COMENT = stored;
    Edited();
}

void ClientDataPage::LookUpAddressIfWanted() {
    // The look-up runs only if PostalLookupWanted agrees, judged from the code now, the code when
    // the field was entered, and the address text.
    if (PostalLookupWanted(S(MaskedValue(zip_)), S(zipOnEntry_), S(address_->text()))) {
        LookUpAddress();
    }
}

void ClientDataPage::LookUpAddress() {
    // The raw masked text is passed on; PostalCodeDigits decides whether it holds a full code, and
    // nothing happens without one or without a look-up function.
    const std::optional<std::string> digits = PostalCodeDigits(S(zip_->text()));
    if (!digits || !postalLookup_) {
        return;
    }
    const std::vector<std::string> addresses = postalLookup_(*digits);
    // No result puts the no-postal-code note in the field with all of it selected for overtyping;
    // a single result is written with the cursor at its end.
    if (addresses.size() <= 1) {
        address_->SetFound(
            addresses.empty() ? QString(t::kNoPostalCode) : Q(addresses.front()),
            addresses.empty() ? AddressField::Entry::SelectAll : AddressField::Entry::CursorAtEnd);
        return;
    }
    addressChoices_->clear();
    for (const std::string& address : addresses) {
        addressChoices_->addItem(Q(address));
    }
    addressChoices_->setCurrentRow(0);
    // The list is sized to its rows, capped at kChoiceListHeight. For example, 3 rows of 18 pixels
    // with a 1-pixel frame give min(117, 56) = 56, and more rows scroll inside 117 pixels.
    const int rowsHeight = addressChoices_->sizeHintForRow(0) * addressChoices_->count();
    addressChoices_->setFixedHeight(
        std::min(kChoiceListHeight, rowsHeight + 2 * addressChoices_->frameWidth()));
    // Focus is read before the address field hides, so the choice list can take over focus that
    // hiding would otherwise move elsewhere.
    const bool addressFocused = address_->hasFocus();
    addressChoices_->show();
    if (addressFocused) {
        addressChoices_->setFocus();
    }
    address_->hide();
}

void ClientDataPage::TakeAddressChoice() {
    // The current choice becomes the address when the list loses focus; with no current item the
    // address text stays as it was.
    if (QListWidgetItem* chosen = addressChoices_->currentItem()) {
        address_->SetFound(chosen->text(), AddressField::Entry::CursorAtEnd);
    }
    address_->show();
    addressChoices_->hide();
}

QWidget* ClientDataPage::FieldWidget(ClientField field) const {
    switch (field) {
        case ClientField::Name:
            return name_;
        case ClientField::Kana:
            return kana_;
        case ClientField::BirthDate:
            return birth_;
        case ClientField::SpouseBirthDate:
            return spouseBirth_;
        case ClientField::MarriageDate:
            return marriage_;
        case ClientField::DependantLine:
            return dependants_;
        case ClientField::OkinawaFrom:
            return okinawaFrom_;
        case ClientField::OkinawaTo:
            return okinawaTo_;
        case ClientField::None:
            break;
    }
    // For ClientField::None, the warning is shown without focusing any field.
    return nullptr;
}

bool ClientDataPage::MayLeave() {
    const ClientCheck check = CheckBeforeLeaving(data_);
    if (check.accepted()) {
        return true;
    }
    filling_ = true;
    // The Okinawa fields are filled again from the case under filling_, so after the check they
    // show the dates the case holds.
    okinawaFrom_->setDate(data_.person.S_OKINAWA);
    okinawaTo_->setDate(data_.person.E_OKINAWA);
    filling_ = false;
    // The tab holding the failing field is shown before the warning, and for a dependant the
    // failing line is selected.
    tabs_->setCurrentIndex(static_cast<int>(TabOf(check.field)));
    if (check.field == ClientField::DependantLine) {
        dependants_->setCurrentRow(check.line);
    }
    Messages::Warn(this, Q(check.message), FieldWidget(check.field));
    return false;
}

void ClientDataPage::LinkSpouseFrom(const QVector<int>& selected) {
    // Only the first selected case becomes the spouse; the size of the selection is still passed
    // to SpouseLinkRefusal.
    if (selected.isEmpty() || !caseLookup_) {
        return;
    }
    const std::optional<T_CASE_REC> stored = caseLookup_(selected.front());
    if (!stored) {
        return;
    }
    const SpouseCandidate candidate{selected.front(), stored->person.SEX,
                                    std::max(stored->person.HAI_RECNO, 0)};
    if (Refused(SpouseLinkRefusal(data_, static_cast<int>(selected.size()), candidate), nullptr)) {
        return;
    }
    T_JNJR99_REC spouse = stored->person;
    spouse.REC_NO = selected.front();
    LinkSpouse(data_, spouse,
               stored->settings.CODE != 0 ? PartnerFiguresOf(stored->settings) : PartnerFigures{});
    filling_ = true;
    FillSpouse();
    UpdateAges();
    filling_ = false;
    tabs_->setCurrentIndex(static_cast<int>(ClientTab::Person));
    // A linked spouse with no marriage date prompts for the date and opens the picker right away,
    // before the spouse's periods are derived.
    if (data_.person.MARIDE.empty()) {
        Messages::Inform(this, t::kEnterMarriage, marriage_);
        marriage_->PickNow();
    }
    RederiveSpousePeriods(data_, stored->StoredPeriods());
    Edited();
}

// A processing-list row dropped on the spouse picture is set as the spouse; dropped on the tabs
// it opens.
bool ClientDataPage::DropCases(QObject* watched, QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    // A drag that carries no processing-list rows returns false, so the widget handles it as
    // usual.
    const QVector<int> recNos = ProcessingList::DraggedRecNos(drop->mimeData());
    if (recNos.isEmpty()) {
        return false;
    }
    // The action is accepted for DragEnter and DragMove as well, which lets the drop happen; only
    // the Drop itself acts.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        if (watched == spousePicture_) {
            LinkSpouseFrom(recNos);
        } else {
            emit casesDropped(recNos);
        }
    }
    return true;
}

bool ClientDataPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == spousePicture_ || watched == tabs_) &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        return DropCases(watched, event);
    }
    if (watched == dependants_->viewport() && type == QEvent::MouseButtonPress) {
        // A fresh press clears any leftover flag, so only the press that toggled a check box holds
        // back the picker.
        checkToggled_ = false;
    } else if (watched == dependants_ && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace or Delete on the list erases the current dependant after confirmation, and the
        // key is consumed.
        if (IsClearKey(key)) {
            EraseDependant(dependants_->currentRow());
            return true;
        }
        // A letter or digit typed without modifiers opens the current dependant's date picker
        // instead of the list's own keyboard search.
        if (IsLetterOrDigitKey(key) && key->modifiers() == Qt::NoModifier) {
            PickDependantDate(dependants_->currentRow());
            return true;
        }
    } else if (watched == zip_ && type == QEvent::FocusIn) {
        // The code at entry lets LookUpAddressIfWanted tell whether the code changed while the
        // field had focus.
        zipOnEntry_ = MaskedValue(zip_);
    } else if (watched == zip_ && type == QEvent::FocusOut && LeftForGood(event)) {
        // Focus that leaves only because a window or popup opened triggers no look-up.
        LookUpAddressIfWanted();
    } else if (watched == addressChoices_ && type == QEvent::FocusOut && LeftForGood(event)) {
        TakeAddressChoice();
    } else if ((watched == attribute1_ || watched == attribute2_) && type == QEvent::KeyPress &&
               IsClearKey(static_cast<QKeyEvent*>(event))) {
        // Delete or Backspace clears the selection, which stores 0 as the attribute value.
        static_cast<QComboBox*>(watched)->setCurrentIndex(-1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vernoa
