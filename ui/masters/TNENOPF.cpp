/*
 * Options dialog with five tabs whose widgets mirror entries of a SettingsStore. Check boxes and
 * radio groups are registered in yesNo_ and choices_ under their setting keys, so Read and Save
 * walk those maps instead of naming each widget; the spans, proxy, office name and columns are
 * handled one by one. Read runs with filling_ set, so loading values does not enable Set, and any
 * later edit enables it through Edited. The columns tab keeps the chosen column ids in chosen_, in
 * display order, and rebuilds the ordered list, the count and the sample row from it. Set saves
 * and accepts, and Back asks first when something changed, while the reset buttons act at once.
 */
#include "ui/masters/TNENOPF.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/Fields.h"
#include "ui/main/ListColumns.h"
#include "ui/masters/ClosingQuestion.h"
#include "ui/masters/OptionsTexts.h"

namespace vernoa {

namespace t = texts::options;

namespace {

// Settings section holding the three search spans.
constexpr const char* kSearch = "SEARCH";
// Settings section that receives the chosen column ids.
constexpr const char* kListView = "LISTVIEW";
// In the order of the birth, updated and created spin boxes built in BuildSearchTab.
constexpr const char* kSpanKeys[] = {"B_BETWEEN", "U_BETWEEN", "C_BETWEEN"};
// Largest span in days: Read clamps stored spans to it, and the spin boxes are set back to it.
constexpr int kLongestSpan = 100;
// Used when no port is stored, and written whenever the proxy is off.
constexpr int kDefaultProxyPort = 80;
constexpr int kFirstColumn = 1;
// Ids from kFirstColumn up to this one get a check box; id 0 has none but always leads the sample.
constexpr int kLastShownColumn = 22;  // 23 and 24 are never offered
// Passed to LimitToBytes, so the limit counts bytes rather than characters.
constexpr int kOfficeNameBytes = 60;
// Radio id of the first orientation caption; Save stores it as YES under PRINTMUKI.
constexpr int kPortraitChoice = 0;

QString YesNoText(bool on) {
    return on ? "YES" : "NO";
}

// What the sample list shows in each column.
QString SampleValue(int id, const MasterLists& masters) {
    // An attribute column shows its first value, or nothing when the attribute has no values.
    const auto attribute = [](const MasterAttribute& a) {
        return a.values.empty() ? QString() : AttributeText(a, a.values.front().NO);
    };
    switch (id) {
        case 0:
            return "山田 太郎";
        case 1:
            return "ﾔﾏﾀﾞ ﾀﾛｳ";
        case 2:
            return "男";
        case 3:
            return "昭和27年04月02日";
        case 4:
            return "1234-567890";
        case 5:
            return attribute(masters.attribute1);
        case 6:
            return attribute(masters.attribute2);
        case 7:
            return "160-0023";
        case 8:
            return "東京都新宿区西新宿2-8-1";
        case 9:
            return "03-1234-5678";
        case 10:
            return "2011/10/01 午前 10:00";
        case 11:
            return "2011/09/01 午後 03:05";
        case 12:
            return "年金相談 2回目";
        case 13:
            return "厚生";
        case 14:
            return "2";
        case 15:
            return "あり";
        case 16:
            return "昭和47年05月15日";
        case 17:
            return "昭和52年03月31日";
        case 18:
            return "あり";
        case 19:
            return "昭和30年01月19日";
        case 20:
            return "昭和55年05月05日";
        case 21:
            return "2";
        case 22:
            return "あり";
        // Any other id shows an empty cell.
        default:
            return {};
    }
}

}  // namespace

TNENOPF::TNENOPF(SettingsStore settings, QVector<int> columns, const MasterLists& masters,
                 bool historyEnabled, std::function<void()> resetHistory, QWidget* parent)
    : Form(parent),
      settings_(std::move(settings)),
      columns_(std::move(columns)),
      masters_(masters),
      resetHistory_(std::move(resetHistory)),
      historyEnabled_(historyEnabled) {
    setObjectName("TNENOPF");
    setWindowTitle(t::kCaption);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    // The order of addTab fixes the tab indexes; Save relies on the menu tab being index 3.
    tabs_->addTab(BuildProcessingTab(), t::kProcessingTab);
    tabs_->addTab(BuildPrintTab(), t::kPrintTab);
    tabs_->addTab(BuildSearchTab(), t::kSearchTab);
    tabs_->addTab(BuildMenuTab(), t::kMenuTab);
    tabs_->addTab(BuildColumnsTab(), t::kColumnsTab);
    setButton_ = new QPushButton(t::kSet, this);
    setButton_->setObjectName("SetButton");
    backButton_ = new QPushButton(t::kBack, this);
    backButton_->setObjectName("BackButton");
    // Runs after every tab and both bottom buttons exist, so all of them lose auto-default.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    connect(setButton_, &QPushButton::clicked, this, [this] {
        // The dialog is accepted only when Save succeeds; a blank proxy address keeps it open.
        if (Save()) {
            accept();
        }
    });
    connect(backButton_, &QPushButton::clicked, this, &TNENOPF::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(setButton_);
    buttons->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // Read must follow the build, since it walks the yesNo_ and choices_ maps that the tabs fill.
    Read();
    BindFunctionKeys();
}

QCheckBox* TNENOPF::YesNo(QWidget* parent, const char* name, const char* caption, const char* key) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // Registering the box under its setting key is what makes Read and Save handle it.
    yesNo_[key] = box;
    connect(box, &QCheckBox::toggled, this, &TNENOPF::Edited);
    return box;
}

QButtonGroup* TNENOPF::Choice(QWidget* parent, const char* name, const char* key,
                              std::initializer_list<const char*> captions, QWidget* box) {
    auto* group = new QButtonGroup(parent);
    auto* layout = new QVBoxLayout(box);
    int id = 0;
    for (const char* caption : captions) {
        auto* radio = new QRadioButton(caption, box);
        radio->setObjectName(QString(name) + QString::number(id));
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    layout->addStretch(1);
    choices_[key] = group;
    // idToggled fires for the button turned off as well as the one turned on; Edited only enables
    // Set, so the repeat does no harm.
    connect(group, &QButtonGroup::idToggled, this, &TNENOPF::Edited);
    return group;
}

QWidget* TNENOPF::BuildProcessingTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* application = new QGroupBox(t::kApplicationGroup, tab);
    auto* applicationLayout = new QVBoxLayout(application);
    applicationLayout->addWidget(YesNo(application, "SplashCheck", t::kSplash, "SP_FORM"));
    applicationLayout->addWidget(YesNo(application, "PrefectureCheck", t::kPrefecture, "PREZIP"));
    auto* list = new QGroupBox(t::kListGroup, tab);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(YesNo(list, "KeepListCheck", t::kKeepList, "HOZON"));
    listLayout->addWidget(YesNo(list, "LeaveListCheck", t::kLeaveList, "JYOGAI"));
    auto* couple = new QGroupBox(t::kCoupleGroup, tab);
    auto* coupleLayout = new QVBoxLayout(couple);
    coupleLayout->addWidget(YesNo(couple, "LivingCostsCheck", t::kLivingCosts, "SEIKATSUHI"));
    auto* smallTax = new QGroupBox(t::kSmallTaxGroup, tab);
    Choice(tab, "SmallTaxRadio", "CHOKI_KAKEI",
           {t::kSmallTax[0], t::kSmallTax[1], t::kSmallTax[2], t::kSmallTax[3]}, smallTax);
    auto* taxMethod = new QGroupBox(t::kTaxMethodGroup, tab);
    Choice(tab, "TaxMethodRadio", "CHOKI_TAX", {t::kTaxMethod[0], t::kTaxMethod[1]}, taxMethod);
    auto* largeTax = new QGroupBox(t::kLargeTaxGroup, tab);
    Choice(tab, "LargeTaxRadio", "CHOKI_HASU", {t::kLargeTax[0], t::kLargeTax[1]}, largeTax);
    auto* grid = new QGridLayout;
    grid->addWidget(application, 0, 0);
    grid->addWidget(list, 1, 0);
    grid->addWidget(couple, 2, 0);
    grid->addWidget(smallTax, 0, 1, 2, 1);
    grid->addWidget(largeTax, 2, 1);
    grid->addWidget(taxMethod, 3, 0, 1, 2);
    layout->addLayout(grid);
    layout->addStretch(1);
    return tab;
}

QWidget* TNENOPF::BuildPrintTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    auto* name = new QGroupBox(t::kNameGroup, tab);
    (new QVBoxLayout(name))->addWidget(YesNo(name, "SamaCheck", t::kSama, "SAMAPRINT"));
    auto* preview = new QGroupBox(t::kPreviewGroup, tab);
    (new QVBoxLayout(preview))->addWidget(YesNo(preview, "PreviewCheck", t::kPreview, "PRINTPRE"));
    auto* listPrint = new QGroupBox(t::kListPrintGroup, tab);
    listPrint->setToolTip(t::kListPrintHint);
    auto* listPrintLayout = new QVBoxLayout(listPrint);
    listPrintLayout->addWidget(new QLabel(t::kOrientation, listPrint));
    auto* orientation = new QWidget(listPrint);
    Choice(tab, "OrientationRadio", "PRINTMUKI", {t::kPortrait, t::kLandscape}, orientation);
    listPrintLayout->addWidget(orientation);
    auto* office = new QGroupBox(t::kOfficeGroup, tab);
    office_ = new QLineEdit(office);
    office_->setObjectName("OfficeNameEdit");
    office_->setToolTip(t::kOfficeHint);
    LimitToBytes(office_, kOfficeNameBytes);
    office_->setMinimumWidth(office_->fontMetrics().horizontalAdvance(QString(30, QChar(0x540D))));
    connect(office_, &QLineEdit::textEdited, this, &TNENOPF::Edited);
    auto* officeLabel = new QLabel(t::kOffice, office);
    officeLabel->setBuddy(office_);
    auto* officeLayout = new QHBoxLayout(office);
    officeLayout->addWidget(officeLabel);
    officeLayout->addWidget(office_, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{name, preview, listPrint, office}) {
        layout->addWidget(w);
    }
    layout->addStretch(1);
    return tab;
}

QPushButton* TNENOPF::ResetButton(QWidget* parent, const char* name, const char* caption,
                                  const char* section, const char* listName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enabled only when the section holds an entry "0" whose text differs from that entry's
    // default.
    button->setEnabled(settings_.Contains(section, "0") &&
                       settings_.ReadText(section, "0") != setting::DefaultText(section, "0"));
    connect(button, &QPushButton::clicked, this, [this, button, section, listName] {
        if (Messages::Ask(this, QString(listName) + t::kResetQuestion,
                          Messages::Buttons::OkCancel) == Messages::Answer::Ok) {
            // The whole section is erased at once, not on Set, so Back does not undo it.
            settings_.EraseSection(section);
            button->setEnabled(false);
        }
    });
    return button;
}

QWidget* TNENOPF::BuildSearchTab() {
    auto* tab = new QWidget(this);
    auto* spans = new QGroupBox(t::kSpanGroup, tab);
    auto* spanGrid = new QGridLayout(spans);
    const char* spanNames[] = {"BirthSpanEdit", "UpdatedSpanEdit", "CreatedSpanEdit"};
    for (int i = 0; i < 3; ++i) {
        spans_[i] = new QSpinBox(spans);
        spans_[i]->setObjectName(spanNames[i]);
        spans_[i]->setRange(0, 999);  // a larger value is set back, with a beep
        connect(spans_[i], &QSpinBox::valueChanged, this, [this, i](int days) {
            // Example: entering 250 beeps and sets 100. That setValue raises valueChanged again
            // with 100, which passes this test and reaches Edited.
            if (days > kLongestSpan) {
                QApplication::beep();
                spans_[i]->setValue(kLongestSpan);
            }
            Edited();
        });
        spanGrid->addWidget(new QLabel(t::kSpans[i], spans), i, 0);
        spanGrid->addWidget(spans_[i], i, 1);
        spanGrid->addWidget(new QLabel(t::kDays, spans), i, 2);
    }
    spanGrid->setColumnStretch(3, 1);
    auto* history = new QGroupBox(t::kHistoryGroup, tab);
    auto* historyLayout = new QHBoxLayout(history);
    // Each button erases the settings section named by its fourth argument, after asking its own
    // question.
    historyLayout->addWidget(
        ResetButton(history, "ResetNameButton", t::kResetName, "SNAME", t::kSearchedName));
    historyLayout->addWidget(
        ResetButton(history, "ResetMemoButton", t::kResetMemo, "SCOMENT", t::kSearchedMemo));
    historyLayout->addWidget(ResetButton(history, "ResetAddressButton", t::kResetAddress,
                                         "SADDRESS", t::kSearchedAddress));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(spans);
    layout->addWidget(history);
    layout->addStretch(1);
    return tab;
}

QWidget* TNENOPF::BuildMenuTab() {
    auto* tab = new QWidget(this);
    auto* saved = new QGroupBox(t::kSavedHistoryGroup, tab);
    historyReset_ = new QPushButton(t::kResetSavedHistory, saved);
    historyReset_->setObjectName("ResetHistoryButton");
    // Follows the caller's flag; after a reset it stays off for the rest of this dialog.
    historyReset_->setEnabled(historyEnabled_);
    connect(historyReset_, &QPushButton::clicked, this, [this] {
        if (Messages::Ask(this, t::kSavedHistoryQuestion, Messages::Buttons::OkCancel) ==
            Messages::Answer::Ok) {
            // The caller's reset runs immediately, not on Set.
            resetHistory_();
            historyReset_->setEnabled(false);
        }
    });
    auto* savedLayout = new QHBoxLayout(saved);
    savedLayout->addWidget(historyReset_);
    savedLayout->addStretch(1);
    proxy_ = new QCheckBox(t::kProxy, tab);
    proxy_->setObjectName("ProxyCheck");
    proxyAddress_ = new QLineEdit(tab);
    proxyAddress_->setObjectName("ProxyAddressEdit");
    proxyAddress_->setMinimumWidth(
        proxyAddress_->fontMetrics().horizontalAdvance(QString(32, 'm')));
    proxyPort_ = new QLineEdit(tab);
    proxyPort_->setObjectName("ProxyPortEdit");
    // Up to five digits; Save converts them with toInt, so an empty port is stored as 0.
    proxyPort_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), proxyPort_));
    proxyPort_->setMaximumWidth(proxyPort_->fontMetrics().horizontalAdvance("999999") + 16);
    // The address and port are editable only while the proxy box is ticked.
    connect(proxy_, &QCheckBox::toggled, this, [this](bool on) {
        proxyAddress_->setEnabled(on);
        proxyPort_->setEnabled(on);
        Edited();
    });
    for (QLineEdit* e : {proxyAddress_, proxyPort_}) {
        connect(e, &QLineEdit::textEdited, this, &TNENOPF::Edited);
    }
    auto* addressLabel = new QLabel(t::kProxyAddress, tab);
    addressLabel->setBuddy(proxyAddress_);
    auto* portLabel = new QLabel(t::kProxyPort, tab);
    portLabel->setBuddy(proxyPort_);
    auto* proxyGrid = new QGridLayout;
    proxyGrid->addWidget(proxy_, 0, 0, 1, 3);
    proxyGrid->addWidget(addressLabel, 1, 1);
    proxyGrid->addWidget(proxyAddress_, 1, 2);
    proxyGrid->addWidget(portLabel, 2, 1);
    proxyGrid->addWidget(proxyPort_, 2, 2, Qt::AlignLeft);
    proxyGrid->setColumnMinimumWidth(0, 24);
    proxyGrid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(saved);
    layout->addWidget(YesNo(tab, "NoUpdateQuestionCheck", t::kNoUpdateQuestion, "UPDATEKANRI"));
    layout->addLayout(proxyGrid);
    layout->addStretch(1);
    return tab;
}

QWidget* TNENOPF::BuildColumnsTab() {
    auto* tab = new QWidget(this);
    auto* group = new QGroupBox(t::kColumnsGroup, tab);
    auto* boxes = new QGridLayout;
    // (22 - 1 + 2) / 2 = 11 boxes per grid column.
    const int perColumn = (kLastShownColumn - kFirstColumn + 2) / 2;
    for (int id = kFirstColumn; id <= kLastShownColumn; ++id) {
        auto* box = new QCheckBox(ListColumnById(id).title, group);
        box->setObjectName("ColumnCheck" + QString::number(id));
        columnBoxes_[id] = box;
        // Example: id 1 goes to row 0, column 0; id 11 to row 10, column 0; id 12 to row 0, column
        // 1; id 22 to row 10, column 1.
        boxes->addWidget(box, (id - kFirstColumn) % perColumn, (id - kFirstColumn) / perColumn);
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { ColumnTicked(id, on); });
    }
    const MasterAttribute* attributes[] = {&masters_.attribute1, &masters_.attribute2};
    for (int i = 0; i < 2; ++i) {
        // Ids 5 and 6 are the attribute columns. An undefined attribute's box is disabled, so
        // ChooseColumns skips it and it cannot be chosen.
        QCheckBox* box = columnBoxes_[5 + i];
        box->setEnabled(attributes[i]->defined);
        box->setToolTip(attributes[i]->defined ? QString::fromStdString(attributes[i]->title)
                                               : QString());
    }
    chosenList_ = new QListWidget(group);
    chosenList_->setObjectName("ChosenColumnsList");
    chosenList_->setDragDropMode(QAbstractItemView::InternalMove);
    // Dragging rows reorders the columns: chosen_ is rebuilt from the ids stored in the items,
    // then everything is redrawn.
    connect(chosenList_->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        chosen_.clear();
        for (int row = 0; row < chosenList_->count(); ++row) {
            chosen_ << chosenList_->item(row)->data(Qt::UserRole).toInt();
        }
        ShowChosen();
    });
    auto* up = new QPushButton(t::kUp, group);
    up->setObjectName("UpButton");
    auto* down = new QPushButton(t::kDown, group);
    down->setObjectName("DownButton");
    auto* defaults = new QPushButton(t::kDefault, group);
    defaults->setObjectName("DefaultButton");
    auto* clear = new QPushButton(t::kClearAll, group);
    clear->setObjectName("ClearAllButton");
    connect(up, &QPushButton::clicked, this, [this] { MoveChosen(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveChosen(1); });
    // ChooseColumns restores filling_ before ShowChosen, so Default and Clear All both enable Set.
    connect(defaults, &QPushButton::clicked, this, [this] { ChooseColumns(DefaultListColumns()); });
    connect(clear, &QPushButton::clicked, this, [this] { ChooseColumns({}); });
    count_ = new QLabel(group);
    count_->setObjectName("CountLabel");
    auto* moves = new QVBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch(1);
    moves->addWidget(defaults);
    moves->addWidget(clear);
    auto* top = new QHBoxLayout;
    top->addLayout(boxes);
    top->addWidget(chosenList_, 1);
    top->addLayout(moves);
    sample_ = new QTreeWidget(group);
    sample_->setObjectName("SampleList");
    sample_->setRootIsDecorated(false);
    // Room for about five text lines: the header and the single sample row.
    sample_->setMaximumHeight(sample_->fontMetrics().height() * 5);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(top);
    groupLayout->addWidget(count_);
    groupLayout->addWidget(new QLabel(t::kSample, group));
    groupLayout->addWidget(sample_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    return tab;
}

void TNENOPF::Read() {
    filling_ = true;
    for (auto it = yesNo_.begin(); it != yesNo_.end(); ++it) {
        // The value read is kept so that Save writes only the boxes that changed.
        yesNoRead_[it.key()] = settings_.IsOn(setting::kSetting, it.key());
        it.value()->setChecked(yesNoRead_[it.key()]);
    }
    for (auto it = choices_.begin(); it != choices_.end(); ++it) {
        // PRINTMUKI is stored as yes/no, where on picks portrait id 0 and off picks id 1. The
        // other choices hold the id itself, 0 by default.
        const int id = it.key() == "PRINTMUKI"
                           ? (settings_.IsOn(setting::kSetting, it.key()) ? kPortraitChoice : 1)
                           : settings_.ReadInteger(setting::kSetting, it.key(), 0);
        // A stored id with no matching button leaves the group with nothing checked.
        if (QAbstractButton* b = it.value()->button(id)) {
            b->setChecked(true);
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Clamping to 0..100 keeps the beep handler from firing while values are read.
        spans_[i]->setValue(
            qBound(0,
                   settings_.ReadInteger(kSearch, kSpanKeys[i],
                                         setting::DefaultInteger(kSearch, kSpanKeys[i])),
                   kLongestSpan));
    }
    proxy_->setChecked(settings_.IsOn(setting::kSetting, "PROXY"));
    proxyAddress_->setText(settings_.ReadText(setting::kSetting, "PROXY_ADDRESS"));
    proxyPort_->setText(
        QString::number(settings_.ReadInteger(setting::kSetting, "PROXY_PORT", kDefaultProxyPort)));
    proxyAddress_->setEnabled(proxy_->isChecked());
    proxyPort_->setEnabled(proxy_->isChecked());
    office_->setText(settings_.ReadText(setting::kSetting, setting::kOfficeName));
    // Builds chosen_ from the ids the caller passed; unknown ids and disabled attribute columns
    // are dropped.
    ChooseColumns(columns_);
    filling_ = false;
    // Edited did nothing while filling_ was set, and this turns off the Set button, which starts
    // enabled when created.
    setButton_->setEnabled(false);
}

void TNENOPF::ChooseColumns(const QVector<int>& ids) {
    // filling_ is saved and restored so that a call from Read stays quiet, while a call from a
    // button ends by enabling Set in ShowChosen.
    const bool filling = filling_;
    filling_ = true;
    chosen_.clear();
    // Unticking a checked box runs ColumnTicked, which finds nothing to remove because chosen_ is
    // already empty.
    for (QCheckBox* box : columnBoxes_) {
        box->setChecked(false);
    }
    // Ticking in the order of ids appends to chosen_ in that order, so the choice keeps the given
    // sequence.
    for (int id : ids) {
        if (columnBoxes_.contains(id) && columnBoxes_[id]->isEnabled()) {
            columnBoxes_[id]->setChecked(true);
        }
    }
    filling_ = filling;
    ShowChosen();
}

void TNENOPF::ColumnTicked(int id, bool on) {
    // Ticking an id that is already chosen adds no second copy; new ids go to the end.
    if (on && !chosen_.contains(id)) {
        chosen_ << id;
    } else if (!on) {
        chosen_.removeAll(id);
    }
    ShowChosen();
}

void TNENOPF::MoveChosen(int by) {
    const int row = chosenList_->currentRow();
    const int to = row + by;
    // row is -1 when nothing is selected; moving the first row up or the last row down is ignored.
    if (row < 0 || to < 0 || to >= chosen_.size()) {
        return;
    }
    // Example: with chosen_ {3, 8, 12}, moving row 1 by -1 gives {8, 3, 12}. Row 0 is then
    // reselected, so repeated clicks keep moving the same column.
    chosen_.swapItemsAt(row, to);
    ShowChosen();
    chosenList_->setCurrentRow(to);
}

void TNENOPF::ShowChosen() {
    const QSignalBlocker quiet(chosenList_->model());
    chosenList_->clear();
    for (int id : chosen_) {
        auto* item = new QListWidgetItem(ListColumnTitle(id, masters_), chosenList_);
        item->setData(Qt::UserRole, id);
    }
    // The count includes the fixed column 0, so three chosen columns show 4.
    count_->setText(t::kCount + QString::number(chosen_.size() + 1));
    sample_->clear();
    QStringList titles{ListColumnTitle(0, masters_)};
    QStringList values{SampleValue(0, masters_)};
    for (int id : chosen_) {
        titles << ListColumnTitle(id, masters_);
        values << SampleValue(id, masters_);
    }
    sample_->setColumnCount(titles.size());
    sample_->setHeaderLabels(titles);
    auto* row = new QTreeWidgetItem(sample_, values);
    for (int c = 0; c < titles.size(); ++c) {
        // Sample column c maps to chosen_[c - 1], because column 0 is the fixed first one.
        const ListColumn& column = ListColumnById(c == 0 ? 0 : chosen_[c - 1]);
        sample_->setColumnWidth(c, column.width);
        row->setTextAlignment(c,
                              column.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Every redraw counts as an edit, so ticking or reordering enables Set unless filling_ is set.
    Edited();
}

void TNENOPF::Edited() {
    if (!filling_) {
        setButton_->setEnabled(true);
    }
}

bool TNENOPF::Changed() const {
    // Also true when chosen_ differs from the columns passed in, even if Set is off.
    return setButton_->isEnabled() || chosen_ != columns_;
}

bool TNENOPF::Save() {
    // A ticked proxy with a blank address stops the save before anything is written and brings the
    // menu tab forward.
    if (proxy_->isChecked() && proxyAddress_->text().trimmed().isEmpty()) {
        tabs_->setCurrentIndex(3);
        Messages::Warn(this, t::kNoProxyAddress, proxyAddress_);
        return false;
    }
    for (auto it = yesNo_.begin(); it != yesNo_.end(); ++it) {
        // UPDATEKANRI is written on every save; the other boxes only when they differ from what
        // Read found.
        if (it.value()->isChecked() != yesNoRead_[it.key()] || it.key() == "UPDATEKANRI") {
            settings_.WriteText(setting::kSetting, it.key(), YesNoText(it.value()->isChecked()));
        }
    }
    for (auto it = choices_.begin(); it != choices_.end(); ++it) {
        if (it.key() == "PRINTMUKI") {
            // Portrait is stored as YES and landscape as NO.
            settings_.WriteText(setting::kSetting, it.key(),
                                YesNoText(it.value()->checkedId() == kPortraitChoice));
        } else {
            // checkedId is -1 when no button is checked, and it is stored as 0.
            settings_.WriteInteger(setting::kSetting, it.key(), qMax(0, it.value()->checkedId()));
        }
    }
    for (int i = 0; i < 3; ++i) {
        settings_.WriteInteger(kSearch, kSpanKeys[i], spans_[i]->value());
    }
    const bool proxy = proxy_->isChecked();
    settings_.WriteText(setting::kSetting, "PROXY", YesNoText(proxy));
    // With the proxy off, the address is written empty and the port back to 80.
    settings_.WriteText(setting::kSetting, "PROXY_ADDRESS",
                        proxy ? proxyAddress_->text().trimmed() : QString());
    settings_.WriteInteger(setting::kSetting, "PROXY_PORT",
                           proxy ? proxyPort_->text().toInt() : kDefaultProxyPort);
    settings_.WriteText(setting::kSetting, setting::kOfficeName, office_->text().trimmed());
    // The column list is written only when columnsChanged reports a change.
    if (columnsChanged()) {
        settings_.WriteNumberList(kListView, chosen_);
    }
    saved_ = true;
    Messages::Inform(this, t::kSaved);
    return true;
}

void TNENOPF::reject() {
    // With nothing changed, the dialog closes without asking.
    if (!Changed()) {
        Form::reject();
        return;
    }
    // The first callback accepts only when Save succeeds, so a blank proxy address keeps the
    // dialog open; the second closes without writing.
    AskBeforeClosing(
        this, t::kChangedQuestion,
        [this] {
            if (Save()) {
                accept();
            }
        },
        [this] { Form::reject(); });
}

}  // namespace vernoa
