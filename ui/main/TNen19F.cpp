/*
 * Imports the pension agency's record pages into a copy of the case. The adviser pastes the text
 * into the memo, and Import passes it with the copy to ImportAgencyText. ImportAgencyText asks its
 * questions and shows its warnings through the two callbacks it is given. When neither the
 * national nor the employees' part is found, the window stays open. Otherwise unread lines are
 * reported, the employees' averages are recomputed if that part came in, and the dialog is
 * accepted. Enter returns the edited copy only when imported_ was set. Two buttons show bundled
 * HTML samples in one shared window.
 */
#include "ui/main/TNen19F.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "case/AgencyRecordText.h"
#include "core/Calendar.h"
#include "ui/HelpTopics.h"
#include "ui/entry/TNEN10FRules.h"
#include "ui/main/TNen19FTexts.h"

// The sample pages are compiled into the static user-interface library.
static void LoadSampleResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in this file-scope
    // function. It registers the "agency" resources so that the ":/agency/..." paths can be
    // opened.
    Q_INIT_RESOURCE(agency);
}

namespace vernoa {

using namespace tnen19f;

namespace {

// The memo shows about a page of the agency's table.
constexpr int kMemoColumns = 80;
constexpr int kMemoLines = 20;
// At most this many unread lines are listed in the warning; beyond that an ellipsis line is added.
constexpr int kShownUnreadLines = 10;
// The sample window shows a page's table whole: about 50 full-width characters by 30 lines.
constexpr int kSampleColumns = 50;
constexpr int kSampleLines = 30;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

std::optional<T_CASE_REC> TNen19F::Enter(QWidget* parent, const T_CASE_REC& current,
                                         const Date& today) {
    // The window works on its own copy of the case. The caller's record stays as it was unless the
    // caller takes the returned value.
    TNen19F window(current, today, parent);
    window.exec();
    // Leaving through the back button or any other rejection leaves imported_ false, so nothing is
    // returned.
    if (!window.imported()) {
        return std::nullopt;
    }
    return window.edited();
}

TNen19F::TNen19F(T_CASE_REC copy, const Date& today, QWidget* parent)
    : Form(parent), case_(std::move(copy)), today_(today) {
    setObjectName("TNen19F");
    setWindowTitle(kCaption);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setPlaceholderText(kMemoHint);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setMinimumSize(memo_->fontMetrics().horizontalAdvance(QString(kMemoColumns, 'M')) / 2,
                          memo_->fontMetrics().lineSpacing() * kMemoLines);
    // Tab moves the focus out of the memo instead of putting a tab character into the pasted text.
    memo_->setTabChangesFocus(true);
    entryButton_ = new QPushButton(kImport, this);
    entryButton_->setObjectName("EntryBtn");
    backButton_ = new QPushButton(kBack, this);
    backButton_->setObjectName("BackBtn");
    siteButton_ = new QPushButton(kSite, this);
    siteButton_->setObjectName("SpeedButton1");
    nationalSampleButton_ = new QPushButton(kNationalSample, this);
    nationalSampleButton_->setObjectName("SpeedButton4");
    employeesSampleButton_ = new QPushButton(kEmployeesSample, this);
    employeesSampleButton_->setObjectName("SpeedButton5");
    procedureLabel_ = new QLabel(kProcedure, this);
    procedureLabel_->setObjectName("Label6");
    procedureLabel_->setWordWrap(true);
    procedureLabel_->setStyleSheet("color: blue; text-decoration: underline;");
    procedureLabel_->setCursor(Qt::PointingHandCursor);
    // The label is not a button, so its clicks are caught in eventFilter.
    procedureLabel_->installEventFilter(this);

    connect(entryButton_, &QPushButton::clicked, this, &TNen19F::Import);
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(siteButton_, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(kAgencySite)); });
    connect(nationalSampleButton_, &QPushButton::clicked, this,
            [this] { ShowSample(":/agency/national-sample.html", kNationalSample); });
    connect(employeesSampleButton_, &QPushButton::clicked, this,
            [this] { ShowSample(":/agency/employees-sample.html", kEmployeesSample); });

    auto* top = new QHBoxLayout;
    top->addWidget(backButton_);
    top->addWidget(entryButton_);
    top->addStretch();
    top->addWidget(siteButton_);
    auto* samples = new QHBoxLayout;
    samples->addWidget(nationalSampleButton_);
    samples->addWidget(employeesSampleButton_);
    samples->addStretch();
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(procedureLabel_);
    page->addLayout(samples);
    page->addWidget(memo_, 1);
    // F8 and F9 are bound after the common function keys, to the import and site buttons whose
    // captions name those keys.
    BindFunctionKeys();
    BindKey(Qt::Key_F8, entryButton_);
    BindKey(Qt::Key_F9, siteButton_);
    memo_->setFocus();
}

bool TNen19F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == procedureLabel_ && event->type() == QEvent::MouseButtonRelease) {
        // The help topic is looked up by this window's object name and the label's object name, so
        // renaming either one changes the topic that is found.
        ShowHelpTopic(this, objectName(), {procedureLabel_->objectName()});
        // Returning true consumes the release, so it is not passed on to the label.
        return true;
    }
    return Form::eventFilter(watched, event);
}

void TNen19F::Import() {
    const std::string text = memo_->toPlainText().toStdString();
    const AgencyTextImport result = ImportAgencyText(
        case_, text,
        [this](const std::string& question) {
            return Messages::Ask(this, Text(question), Messages::Buttons::OkCancel,
                                 Messages::Kind::Warning) == Messages::Answer::Ok;
        },
        [this](const std::string& message) { Messages::Warn(this, Text(message)); });
    // With neither part found, imported_ stays false, so Enter returns nothing; the warning is
    // tied to the memo.
    if (!result.nationalPart && !result.employeesPart) {
        Messages::Warn(this, kNothingFound, memo_);
        return;
    }
    // The flag is set before the report and the averages, so the imported copy comes back even
    // when the averages fail.
    imported_ = true;
    ReportUnreadLines(result.unreadLines);
    if (result.employeesPart) {
        CalculateAverages();
    }
    accept();
}

void TNen19F::ReportUnreadLines(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    QString message = kUnreadLines;
    // For example, with 12 unread lines the first 10 are listed and "…" is added. With exactly 10
    // lines, no ellipsis is added.
    for (size_t i = 0; i < lines.size() && i < kShownUnreadLines; ++i) {
        message += "\r\n" + Text(lines[i]);
    }
    if (lines.size() > kShownUnreadLines) {
        message += "\r\n…";
    }
    Messages::Warn(this, message);
}

// The employees' pension averages follow the imported history, as "計算(F3)" and "設定(F2)" of
// the remuneration entry would set them.
void TNen19F::CalculateAverages() {
    // The steps follow the remuneration entry: prepare the remunerations, compute the averages for
    // the month of today_, then store them and mark the case modified.
    PrepareRemunerations(case_, RemunerationMode::Kosei);
    const RemunerationAverages averages =
        ComputeRemunerationAverages(case_, RemunerationMode::Kosei, MonthNumberOfDate(today_));
    // A failed computation leaves the stored averages as they were. When the failure text is
    // empty, no warning is shown.
    if (!averages.computed) {
        if (!averages.failure.empty()) {
            Messages::Warn(this, Text(averages.failure));
        }
        return;
    }
    averages.StoreInto(case_.averages, RemunerationMode::Kosei);
    case_.MarkModified();
}

void TNen19F::ShowSample(const QString& resource, const QString& title) {
    // The sample window is created once and reused. Each sample button loads its page into the
    // same view and retitles the window.
    if (sampleWindow_ == nullptr) {
        sampleWindow_ = new QWidget(this, Qt::Window);
        sampleWindow_->setObjectName("sampleWindow");
        sampleView_ = new QTextBrowser(sampleWindow_);
        sampleView_->setObjectName("sampleView");
        auto* layout = new QVBoxLayout(sampleWindow_);
        layout->addWidget(sampleView_);
        const QFontMetrics metrics = sampleView_->fontMetrics();
        sampleWindow_->resize(metrics.horizontalAdvance(QString(kSampleColumns, QChar(0x3000))),
                              metrics.lineSpacing() * kSampleLines);
    }
    LoadSampleResources();
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    sampleView_->setHtml(QString::fromUtf8(file.readAll()));
    sampleWindow_->setWindowTitle(title);
    // raise brings an already open sample window to the front when the other sample is chosen.
    sampleWindow_->show();
    sampleWindow_->raise();
}

}  // namespace vernoa
