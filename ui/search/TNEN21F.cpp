/*
 * The search window: tabs of criteria beside a column of buttons, and a FoundCases result area
 * that shows once a search starts. StartSearch reads and checks every tab into a
 * CaseSearchCriteria, then runs FindCases on a worker thread that shares a stop flag with the
 * window. The result is posted back to the GUI thread, which hands the record numbers to
 * FoundCases to list block by block. searching_ covers the worker phase and FoundCases::Filling
 * covers the fill, and Finished re-enables the buttons once the worker phase is over. The worker
 * is joined before each new search, in the destructor and on close, where the histories and counts
 * are also saved.
 */
#include "ui/search/TNEN21F.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/main/ListColumns.h"
#include "ui/search/SearchTexts.h"

namespace vernoa {

namespace {

// Settings section holding the age, month and day counts and the default spans of the proposed
// dates.
constexpr const char* kSearchSection = "SEARCH";

QRadioButton* Radio(QWidget* parent, const QString& name, const QString& caption) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

QLineEdit* DateEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(10);
    // The edit is 1.5 times the width of a ten-character date in the current font, and its length
    // cap of 10 fits that form.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("2011/10/01") * 3 / 2);
    return edit;
}

QSpinBox* CountEdit(QWidget* parent, const QString& name, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // Counts run from 0 to 999; 0 can be entered, but the checks refuse it as not positive.
    spin->setRange(0, 999);
    spin->setValue(value);
    return spin;
}

// The child choices are enabled only while their "range" choice is on.
void EnableWith(QRadioButton* range, const QList<QWidget*>& children) {
    // update runs once now so the children start in the right state, and again on every toggle of
    // the range radio.
    const auto update = [range, children] {
        for (QWidget* w : children) {
            w->setEnabled(range->isChecked());
        }
    };
    QObject::connect(range, &QRadioButton::toggled, range, update);
    update();
}

std::string Typed(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

}  // namespace

// Every tab is built before results_. ProposeValues reads results_->host(), so it must stay after
// results_ is created.
TNEN21F::TNEN21F(FoundCasesHost host, SettingsStore settings, QWidget* parent)
    : Form(parent), settings_(std::move(settings)) {
    setObjectName("TNEN21F");
    setWindowTitle(texts::search::kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* bar = new QMenuBar(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    tabs_->addTab(BuildNameTab(), "名前");
    tabs_->addTab(BuildBirthTab(), "生年月日");
    tabs_->addTab(BuildDateTab(update_, "Update", "一定期間内に更新されたﾃﾞｰﾀをすべて探す(&M)",
                               "更新日付(&U)", "MonthSEdit1", "DaySEdit1"),
                  "更新日付");
    tabs_->addTab(BuildDateTab(create_, "Create", "一定期間内に作成されたﾃﾞｰﾀをすべて探す(&M)",
                               "作成日付(&U)", "MonthSEdit2", "DaySEdit2"),
                  "作成日付");
    tabs_->addTab(BuildMemoTab(), "ｺﾒﾝﾄ");
    tabs_->addTab(BuildChoiceTab("Kanyu", "次の条件に該当するデータ(&M)", "保険加入記録を",
                                 {"登録済み(&Y)", "未登録(&N)"}, kanyu_),
                  "保険加入記録");
    tabs_->addTab(BuildFillerTab(host.masters), "ﾏｽﾀ属性");
    tabs_->addTab(
        BuildChoiceTab("Haigu", "次の条件に該当するデータ(&M)", {},
                       {"配偶者「有」で、且つ配偶者データがセット済み(&Y)",
                        "配偶者「有」で、且つ配偶者データが未セット(&H)", "配偶者「無」(&N)"},
                       haigu_),
        "配偶者");
    // The attribute tab is hidden when neither master attribute is defined.
    const bool attributes = host.masters.attribute1.defined || host.masters.attribute2.defined;
    tabs_->setTabVisible(FillerTab, attributes);

    searchBtn_ = new QPushButton(texts::search::kSearch, this);
    searchBtn_->setObjectName("SearchBtn");
    stopBtn_ = new QPushButton(texts::search::kStop, this);
    stopBtn_->setObjectName("StopBtn");
    // Stop starts disabled and is enabled only while a search runs.
    stopBtn_->setEnabled(false);
    auto* newBtn = new QPushButton(texts::search::kNewSearch, this);
    newBtn->setObjectName("NewSearchBtn");
    auto* closeBtn = new QPushButton(texts::search::kClose, this);
    closeBtn->setObjectName("BitBtn1");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {searchBtn_, stopBtn_, newBtn, closeBtn}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    connect(searchBtn_, &QPushButton::clicked, this, &TNEN21F::StartSearch);
    connect(stopBtn_, &QPushButton::clicked, this, &TNEN21F::StopSearch);
    connect(newBtn, &QPushButton::clicked, this, &TNEN21F::NewConditions);
    connect(closeBtn, &QPushButton::clicked, this, &TNEN21F::close);

    resultArea_ = new QWidget(this);
    // The host moves into FoundCases, so later reads go through results_->host(). resultArea_
    // stays hidden until the first search.
    results_ = new FoundCases(std::move(host), resultArea_);
    auto* resultLayout = new QVBoxLayout(resultArea_);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(results_);
    resultArea_->hide();
    // Close from the file menu goes through close(), so closeEvent still stops the search and
    // saves the histories.
    results_->BuildMenus(bar, [this] { close(); });
    connect(results_, &FoundCases::filled, this, &TNEN21F::Finished);

    auto* top = new QHBoxLayout;
    top->addWidget(tabs_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(resultArea_, 1);
    ProposeValues();
    BindFunctionKeys();
    resize(sizeHint().width() * 5 / 4, sizeHint().height());
}

TNEN21F::~TNEN21F() {
    // The worker captures this, so it must be joined before the window goes; JoinWorker first sets
    // the stop flag passed to FindCases.
    JoinWorker();
}

// Reads keys "0", "1", … from the section until the first missing key or kHistoryLength entries.
// The NO_DATA fallback marks a missing key, so an empty stored text still counts as an entry.
// NoInsert keeps typed texts out of the list until Remember adds them, and the combo starts with
// empty text.
QComboBox* TNEN21F::HistoryCombo(const QString& name, const char* section) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QString(20, QChar(0x6F22))));
    std::vector<std::string> stored;
    for (int i = 0; i < kHistoryLength; ++i) {
        const QString text = settings_.ReadText(section, QString::number(i), "NO_DATA");
        if (text == "NO_DATA") {
            break;
        }
        stored.push_back(text.toStdString());
    }
    for (const std::string& text : CleanHistory(stored)) {
        combo->addItem(QString::fromStdString(text));
    }
    combo->setCurrentText({});
    return combo;
}

QWidget* TNEN21F::BuildNameTab() {
    auto* page = new QWidget(this);
    nameCombo_ = HistoryCombo("NameCombo", "SNAME");
    addressCombo_ = HistoryCombo("AddressCombo", "SADDRESS");
    auto* grid = new QGridLayout(page);
    auto* nameLabel = new QLabel("名前(&N)", page);
    nameLabel->setBuddy(nameCombo_);
    auto* addressLabel = new QLabel("住所(&A)", page);
    addressLabel->setBuddy(addressCombo_);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameCombo_, 0, 1);
    grid->addWidget(addressLabel, 1, 0);
    grid->addWidget(addressCombo_, 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TNEN21F::BuildBirthTab() {
    auto* page = new QWidget(this);
    birthAll_ = Radio(page, "BirthAllRadio", texts::search::kAll);
    birthRange_ = Radio(page, "BirthRangeRadio", "一定期間内に生年月日を持つﾃﾞｰﾀをすべて探す(&M)");
    birthDates_ = Radio(page, "BirthChildRB1", "生年月日(&B)");
    birthAge_ = Radio(page, "BirthChildRB2", "６０歳まで(&U)");
    birthFrom_ = DateEdit(page, "FrBirthEdit");
    birthTo_ = DateEdit(page, "ToBirthEdit");
    ageAhead_ = CountEdit(page, "FrAgeSEdit", settings_.ReadInteger(kSearchSection, "B_AGE1", 3));
    ageLong_ = CountEdit(page, "ToAgeSEdit", settings_.ReadInteger(kSearchSection, "B_AGE2", 1));
    // Two button groups make the all/range pair and the dates/age pair each exclusive on its own,
    // although they share one page.
    auto* outer = new QButtonGroup(page);
    outer->addButton(birthAll_);
    outer->addButton(birthRange_);
    auto* inner = new QButtonGroup(page);
    inner->addButton(birthDates_);
    inner->addButton(birthAge_);
    auto* grid = new QGridLayout(page);
    grid->addWidget(birthAll_, 0, 0, 1, 6);
    grid->addWidget(birthRange_, 1, 0, 1, 6);
    grid->setColumnMinimumWidth(0, 24);
    grid->addWidget(birthDates_, 2, 1);
    grid->addWidget(birthFrom_, 2, 2);
    grid->addWidget(new QLabel("から", page), 2, 3);
    grid->addWidget(birthTo_, 2, 4);
    grid->addWidget(birthAge_, 3, 1);
    grid->addWidget(ageAhead_, 3, 2);
    grid->addWidget(new QLabel("か月前から", page), 3, 3);
    grid->addWidget(ageLong_, 3, 4);
    grid->addWidget(new QLabel("か月間", page), 3, 5);
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(4, 1);
    EnableWith(birthRange_, {birthDates_, birthAge_, birthFrom_, birthTo_, ageAhead_, ageLong_});
    return page;
}

QWidget* TNEN21F::BuildDateTab(DateTab& tab, const QString& prefix, const QString& rangeCaption,
                               const QString& datesCaption, const QString& monthsName,
                               const QString& daysName) {
    auto* page = new QWidget(this);
    tab.all = Radio(page, prefix + "AllRadio", texts::search::kAll);
    tab.range = Radio(page, prefix + "RangeRadio", rangeCaption);
    tab.dates = Radio(page, prefix + "ChildRB1", datesCaption);
    tab.months = Radio(page, prefix + "ChildRB2", "過去(&S)");
    tab.days = Radio(page, prefix + "ChildRB3", "過去(&D)");
    tab.from = DateEdit(page, "Fr" + prefix + "Edit");
    tab.to = DateEdit(page, "To" + prefix + "Edit");
    // Only the prefix Update selects the U_ keys; any other prefix reads the C_ keys.
    const QString key = prefix == "Update" ? "U_" : "C_";
    tab.monthCount =
        CountEdit(page, monthsName, settings_.ReadInteger(kSearchSection, key + "MONTH", 1));
    tab.dayCount = CountEdit(page, daysName, settings_.ReadInteger(kSearchSection, key + "DAY", 7));
    auto* outer = new QButtonGroup(page);
    outer->addButton(tab.all);
    outer->addButton(tab.range);
    auto* inner = new QButtonGroup(page);
    for (QRadioButton* r : {tab.dates, tab.months, tab.days}) {
        inner->addButton(r);
    }
    auto* grid = new QGridLayout(page);
    grid->addWidget(tab.all, 0, 0, 1, 5);
    grid->addWidget(tab.range, 1, 0, 1, 5);
    grid->setColumnMinimumWidth(0, 24);
    grid->addWidget(tab.dates, 2, 1);
    grid->addWidget(tab.from, 2, 2);
    grid->addWidget(new QLabel("から", page), 2, 3);
    grid->addWidget(tab.to, 2, 4);
    grid->addWidget(tab.months, 3, 1);
    grid->addWidget(tab.monthCount, 3, 2);
    grid->addWidget(new QLabel("か月間", page), 3, 3);
    grid->addWidget(tab.days, 4, 1);
    grid->addWidget(tab.dayCount, 4, 2);
    grid->addWidget(new QLabel("日間", page), 4, 3);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(5, 1);
    EnableWith(tab.range,
               {tab.dates, tab.months, tab.days, tab.from, tab.to, tab.monthCount, tab.dayCount});
    return page;
}

QWidget* TNEN21F::BuildMemoTab() {
    auto* page = new QWidget(this);
    memoCombo_ = HistoryCombo("MemoCombo", "SCOMENT");
    auto* label = new QLabel("ｺﾒﾝﾄに(&M)", page);
    label->setBuddy(memoCombo_);
    auto* grid = new QGridLayout(page);
    grid->addWidget(label, 0, 0);
    grid->addWidget(memoCombo_, 0, 1);
    grid->addWidget(new QLabel("を含むﾃﾞｰﾀ", page), 0, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return page;
}

// Fills group with ids 1, 2, … in the order of choices, with the first choice checked and the tab
// on all. ReadCriteria later finds the range radio by its object name, prefix + "RangeRadio".
QWidget* TNEN21F::BuildChoiceTab(const QString& prefix, const QString& rangeCaption,
                                 const QString& intro, const QStringList& choices,
                                 QButtonGroup*& group) {
    auto* page = new QWidget(this);
    auto* all = Radio(page, prefix + "AllRadio", texts::search::kAll);
    auto* range = Radio(page, prefix + "RangeRadio", rangeCaption);
    auto* outer = new QButtonGroup(page);
    outer->addButton(all, 0);
    outer->addButton(range, 1);
    all->setChecked(true);
    group = new QButtonGroup(page);
    auto* grid = new QGridLayout(page);
    grid->addWidget(all, 0, 0, 1, 3);
    grid->addWidget(range, 1, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 24);
    int row = 2;
    if (!intro.isEmpty()) {
        grid->addWidget(new QLabel(intro, page), row++, 1);
    }
    QList<QWidget*> children;
    for (int i = 0; i < choices.size(); ++i) {
        auto* choice = Radio(page, prefix + "ChildRB" + QString::number(i + 1), choices[i]);
        group->addButton(choice, i + 1);
        grid->addWidget(choice, row++, 1, 1, 2);
        children << choice;
    }
    // choices must not be empty, because button(1) is the first choice.
    group->button(1)->setChecked(true);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    EnableWith(range, children);
    return page;
}

// Each combo starts with an empty item at index 0, meaning no condition, followed by the text of
// each attribute value with its CODE as item data. An undefined attribute still gets its label and
// combo, but both are hidden.
QWidget* TNEN21F::BuildFillerTab(const MasterLists& masters) {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (auto [attribute, combo, name] :
         {std::tuple{&masters.attribute1, &filler1_, "FillerCombo1"},
          std::tuple{&masters.attribute2, &filler2_, "FillerCombo2"}}) {
        *combo = new QComboBox(page);
        (*combo)->setObjectName(name);
        (*combo)->addItem({});
        for (const AttributeValue& value : attribute->values) {
            (*combo)->addItem(AttributeText(*attribute, value.NO), value.CODE);
        }
        auto* label = new QLabel(QString::fromStdString(attribute->title), page);
        label->setBuddy(*combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(*combo, row++, 1);
        label->setVisible(attribute->defined);
        (*combo)->setVisible(attribute->defined);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    return page;
}

// Proposes dates from the host's today. The birth range starts 60 years back, with the day clamped
// to that month's length, and ends B_BETWEEN days later; the update and creation ranges end today.
// With today 2024/05/10 and the defaults, the birth range is 1964/05/10 to 1964/06/29 and the
// update range starts at 2024/02/10.
void TNEN21F::ProposeValues() {
    const Date today = results_->host().today;
    const Date birthFrom{today.year - 60, today.month,
                         std::min(today.day, DaysInMonth(today.year - 60, today.month))};
    // A missing key is first written with its fallback, so the default appears in the settings
    // after the first use.
    const auto between = [this](const char* key, int fallback) {
        if (settings_.ReadText(kSearchSection, key, "NO_DATA") == "NO_DATA") {
            settings_.WriteInteger(kSearchSection, key, fallback);
        }
        return settings_.ReadInteger(kSearchSection, key, fallback);
    };
    birthFrom_->setText(QString::fromStdString(SlashDateText(birthFrom)));
    birthTo_->setText(
        QString::fromStdString(SlashDateText(AddDays(birthFrom, between("B_BETWEEN", 50)))));
    for (auto [tab, key] : {std::pair{&update_, "U_BETWEEN"}, std::pair{&create_, "C_BETWEEN"}}) {
        tab->from->setText(
            QString::fromStdString(SlashDateText(AddDays(today, -between(key, 90)))));
        tab->to->setText(QString::fromStdString(SlashDateText(today)));
    }
    birthAll_->setChecked(true);
    birthDates_->setChecked(true);
    for (DateTab* tab : {&update_, &create_}) {
        tab->all->setChecked(true);
        tab->dates->setChecked(true);
    }
}

void TNEN21F::ShowTab(int tab) {
    tabs_->setCurrentIndex(tab);
    // The name and comment tabs focus their combos; any other tab focuses the widget after its
    // page in the focus chain.
    QWidget* first = tab == NameTab   ? static_cast<QWidget*>(nameCombo_)
                     : tab == MemoTab ? static_cast<QWidget*>(memoCombo_)
                                      : tabs_->currentWidget()->nextInFocusChain();
    first->setFocus();
}

bool TNEN21F::Searching() const {
    return searching_ || results_->Filling();
}

// Switches to the tab holding the field, shows the warning, then focuses the field and selects its
// text so it can be typed over.
void TNEN21F::Refuse(const std::string& message, int tab, QWidget* field) {
    tabs_->setCurrentIndex(tab);
    Messages::Warn(this, QString::fromStdString(message), field);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        spin->selectAll();
    }
}

// Returns an empty DayRange, meaning no condition, when all is chosen; the checked range when it
// is accepted; and nullopt once a refusal has been shown. The month count goes in for the months
// choice and the day count otherwise, even for dates, where it is unused.
std::optional<DayRange> TNEN21F::ReadDateTab(const DateTab& tab, int index) {
    if (!tab.range->isChecked()) {
        return DayRange{};
    }
    DateTabInput input;
    input.kind = tab.dates->isChecked()    ? DateTabInput::Kind::Range
                 : tab.months->isChecked() ? DateTabInput::Kind::LastMonths
                                           : DateTabInput::Kind::LastDays;
    input.from = tab.from->text().toStdString();
    input.to = tab.to->text().toStdString();
    input.count = input.kind == DateTabInput::Kind::LastMonths ? tab.monthCount->value()
                                                               : tab.dayCount->value();
    const DateCheck check = CheckDateTab(input, results_->host().today);
    if (!check.message.empty()) {
        // A refused count sends the focus to the count field of the chosen kind.
        QWidget* field = check.field == SearchField::From ? static_cast<QWidget*>(tab.from)
                         : check.field == SearchField::To ? static_cast<QWidget*>(tab.to)
                         : input.kind == DateTabInput::Kind::LastMonths
                             ? static_cast<QWidget*>(tab.monthCount)
                             : static_cast<QWidget*>(tab.dayCount);
        Refuse(check.message, index, field);
        return std::nullopt;
    }
    return check.range;
}

std::optional<DayRange> TNEN21F::ReadBirth() {
    if (!birthRange_->isChecked()) {
        return DayRange{};
    }
    if (birthAge_->isChecked()) {
        const DateCheck check =
            CheckTurningSixty(ageAhead_->value(), ageLong_->value(), results_->host().today);
        if (!check.message.empty()) {
            Refuse(check.message, BirthTab,
                   check.field == SearchField::From ? ageAhead_ : ageLong_);
            return std::nullopt;
        }
        return check.range;
    }
    const DateCheck check =
        CheckDateTab({DateTabInput::Kind::Range, birthFrom_->text().toStdString(),
                      birthTo_->text().toStdString(), 0},
                     results_->host().today);
    if (!check.message.empty()) {
        // Only a To refusal focuses birthTo_; a bad From date and a reversed range both focus
        // birthFrom_.
        Refuse(check.message, BirthTab, check.field == SearchField::To ? birthTo_ : birthFrom_);
        return std::nullopt;
    }
    return check.range;
}

// Every tab's criteria apply, each checked as the adviser left it; the first refusal shows its
// tab, so that no search runs on a date that could not be read.
std::optional<CaseSearchCriteria> TNEN21F::ReadCriteria() {
    CaseSearchCriteria c;
    c.name = Typed(nameCombo_);
    c.address = Typed(addressCombo_);
    c.comment = Typed(memoCombo_);
    const auto birth = ReadBirth();
    if (!birth) {
        return std::nullopt;
    }
    const auto updated = ReadDateTab(update_, UpdateTab);
    if (!updated) {
        return std::nullopt;
    }
    const auto created = ReadDateTab(create_, CreateTab);
    if (!created) {
        return std::nullopt;
    }
    c.birth = *birth;
    c.updated = *updated;
    c.created = *created;
    // Each choice tab counts only while its range radio is on. Id 1 is the first choice, and every
    // other id maps to the remaining value.
    if (findChild<QRadioButton*>("KanyuRangeRadio")->isChecked()) {
        c.periods = kanyu_->checkedId() == 1 ? PeriodsCriterion::Registered
                                             : PeriodsCriterion::NotRegistered;
    }
    if (findChild<QRadioButton*>("HaiguRangeRadio")->isChecked()) {
        c.spouse = haigu_->checkedId() == 1   ? SpouseCriterion::WithCase
                   : haigu_->checkedId() == 2 ? SpouseCriterion::WithoutCase
                                              : SpouseCriterion::NoSpouse;
    }
    // Index 0 is the empty item, so only a real choice sets an attribute code.
    if (filler1_->isVisible() && filler1_->currentIndex() > 0) {
        c.attribute1 = filler1_->currentData().toInt();
    }
    if (filler2_->isVisible() && filler2_->currentIndex() > 0) {
        c.attribute2 = filler2_->currentData().toInt();
    }
    return c;
}

// Rebuilds the combo's items with the typed text pushed to the top, then selects that entry, so
// the combo still shows what was typed.
void TNEN21F::Remember(QComboBox* combo) {
    std::vector<std::string> history;
    for (int i = 0; i < combo->count(); ++i) {
        history.push_back(combo->itemText(i).toStdString());
    }
    const QString typed = combo->currentText();
    PushHistory(history, typed.toStdString());
    combo->clear();
    for (const std::string& text : history) {
        combo->addItem(QString::fromStdString(text));
    }
    combo->setCurrentIndex(0);
}

// Each history section is erased before writing, so no entries beyond the current count remain.
// The keys "0", "1", … are the ones HistoryCombo reads back.
void TNEN21F::SaveHistories() {
    for (auto [combo, section] :
         {std::pair{nameCombo_, "SNAME"}, std::pair{addressCombo_, "SADDRESS"},
          std::pair{memoCombo_, "SCOMENT"}}) {
        settings_.EraseSection(section);
        for (int i = 0; i < combo->count(); ++i) {
            settings_.WriteText(section, QString::number(i), combo->itemText(i));
        }
    }
    settings_.WriteInteger(kSearchSection, "B_AGE1", ageAhead_->value());
    settings_.WriteInteger(kSearchSection, "B_AGE2", ageLong_->value());
    settings_.WriteInteger(kSearchSection, "U_MONTH", update_.monthCount->value());
    settings_.WriteInteger(kSearchSection, "U_DAY", update_.dayCount->value());
    settings_.WriteInteger(kSearchSection, "C_MONTH", create_.monthCount->value());
    settings_.WriteInteger(kSearchSection, "C_DAY", create_.dayCount->value());
}

// Ignored while a search or fill runs. Criteria that set nothing ask for confirmation before every
// case is listed, and only after that are the typed texts remembered, so a refused or cancelled
// search leaves the histories as they were.
void TNEN21F::StartSearch() {
    if (Searching()) {
        return;
    }
    const std::optional<CaseSearchCriteria> criteria = ReadCriteria();
    if (!criteria) {
        return;
    }
    if (criteria->everything() &&
        Messages::Ask(this, texts::search::kConfirmAll, Messages::Buttons::OkCancel) !=
            Messages::Answer::Ok) {
        return;
    }
    for (QComboBox* combo : {nameCombo_, addressCombo_, memoCombo_}) {
        Remember(combo);
    }
    results_->Clear();
    resultArea_->show();
    // sizeHint minus the result area's hint is the height of the criteria part; the window grows
    // to give 402 pixels beyond it and never shrinks here.
    resize(width(),
           std::max(height(), 402 + sizeHint().height() - resultArea_->sizeHint().height()));
    searching_ = true;
    stopBtn_->setEnabled(true);
    searchBtn_->setEnabled(false);
    // With searching_ false, the previous worker's result has already been posted, so this join
    // waits at most for that thread to exit.
    JoinWorker();
    // Each search gets a fresh flag. The worker and its posted call hold their own shared copy, so
    // a stop set on an older flag never reaches a newer search.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const std::string folder = results_->host().folder;
    worker_ = std::thread([this, folder, criteria = *criteria, stop = stop_] {
        std::vector<int> found;
        QString failure;
        try {
            found = FindCases(folder, criteria, stop.get());
        } catch (const std::exception& e) {
            failure = QString::fromStdString(e.what());
        }
        // The result is posted to this object's thread with a queued call, so searching_ and the
        // widgets are touched only on the GUI thread.
        QMetaObject::invokeMethod(
            this,
            [this, found = QVector<int>(found.begin(), found.end()), failure, stop] {
                searching_ = false;
                if (!failure.isEmpty()) {
                    Messages::Error(this, failure);
                }
                // A stopped search lists nothing; Finished gets the current row count, which is 0
                // after the Clear in StartSearch.
                if (stop->load()) {
                    Finished(results_->RowCount());
                    return;
                }
                // Show starts the fill, and its filled signal later reaches Finished with
                // searching_ already false.
                results_->Show(found);
            },
            Qt::QueuedConnection);
    });
}

// Sets the flag for the running worker and ends any fill. The flag is not reset, so the result of
// a stopped search is dropped when it arrives.
void TNEN21F::StopSearch() {
    if (stop_) {
        stop_->store(true);
    }
    results_->Stop();
}

// Runs only once the worker phase is over. No rows brings the none-found message; otherwise the
// list gets the focus, and searchFinished passes the count on.
void TNEN21F::Finished(int rows) {
    if (searching_) {
        return;
    }
    stopBtn_->setEnabled(false);
    searchBtn_->setEnabled(true);
    if (rows == 0) {
        Messages::Inform(this, texts::search::kNoneFound);
    } else {
        results_->FocusList();
    }
    emit searchFinished(rows);
}

// Returns every tab to its starting state: stops the search, empties the typed texts, proposes the
// dates again, and puts the choice tabs back on all with their first choice. It also clears the
// attributes and the results, then shrinks the window without the result area.
void TNEN21F::NewConditions() {
    StopSearch();
    for (QComboBox* combo : {nameCombo_, addressCombo_, memoCombo_}) {
        combo->setCurrentText({});
    }
    ProposeValues();
    for (QButtonGroup* group : {kanyu_, haigu_}) {
        group->button(1)->setChecked(true);
    }
    for (const char* name : {"KanyuAllRadio", "HaiguAllRadio"}) {
        findChild<QRadioButton*>(name)->setChecked(true);
    }
    filler1_->setCurrentIndex(0);
    filler2_->setCurrentIndex(0);
    results_->Clear();
    resultArea_->hide();
    adjustSize();
    ShowTab(NameTab);
}

// Sets the stop flag before joining, so a running search is asked to end before this blocks on it.
void TNEN21F::JoinWorker() {
    if (worker_.joinable()) {
        if (stop_) {
            stop_->store(true);
        }
        worker_.join();
    }
}

// Stopping and joining come before saving, so no worker is left running. The histories saved are
// the combo items, which change only through Remember when a search starts.
void TNEN21F::closeEvent(QCloseEvent* event) {
    StopSearch();
    JoinWorker();
    SaveHistories();
    Form::closeEvent(event);
}

}  // namespace vernoa
