/*
 * Drives the whole update from one window. Prepare reads the settings, fetches the download list
 * through an UpdateSession and decides what may be updated; Run downloads; closing the window
 * finishes according to state_. A successful Run sets Downloaded and closes the window, so
 * closeEvent installs. After a failed Run the state stays Failed, so closing discards the
 * downloads. Closing without a run records that the user declined. Run needs Prepare to have
 * created session_ first.
 */
#include "update/TVernoaupdF.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "update/VersionOrder.h"

namespace vernoa {

namespace {

constexpr const char* kConnectFailure =
    "指定したURLに接続できませんでした。\r\nプロキシサーバーを使用されている場合は[環境設定]の["
    "処理方法]タブでプロキシの設定を行ってください。。\r\nまた、[Vista]"
    "で利用されている場合は、年金ソフトの機能が[Vista]で利用できるように設定してください。\r\n\r\n"
    "詳しくはヴェルノアのサポートページをご覧ください。";
constexpr const char* kDone = "完了しました。";
constexpr const char* kRunFailed =
    "アップデートに失敗しました。インターネットの接続を確認してください。";
constexpr int kMemoMinimumHeight = 200;
constexpr int kWindowMinimumWidth = 480;

// A proxy is used only while the PROXY switch is on, and its port defaults to 80 when none is
// stored.
std::optional<Proxy> ProxyOf(const SettingsStore& settings) {
    if (!settings.IsOn(setting::kSetting, "PROXY")) {
        return std::nullopt;
    }
    return Proxy{settings.ReadText(setting::kSetting, "PROXY_ADDRESS"),
                 settings.ReadInteger(setting::kSetting, "PROXY_PORT", 80)};
}

}  // namespace

TVernoaupdF::TVernoaupdF(Setup setup, QWidget* parent) : QWidget(parent), setup_(std::move(setup)) {
    setObjectName("TVernoaupdF");
    setWindowTitle("プログラムのアップデート");
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo");
    memo_->setReadOnly(true);
    memo_->setMinimumHeight(kMemoMinimumHeight);
    status_ = new QLabel(this);
    status_->setObjectName("StatusLabel");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar");
    run_ = new QPushButton("アップデート実行(&R)", this);
    run_->setObjectName("RunBtn");
    close_ = new QPushButton("閉じる(&C)", this);
    close_->setObjectName("CloseBtn");
    close_->setToolTip("画面を閉じる");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(run_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_, 1);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    setMinimumWidth(kWindowMinimumWidth);
    connect(run_, &QPushButton::clicked, this, &TVernoaupdF::Run);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

TVernoaupdF::~TVernoaupdF() = default;

void TVernoaupdF::AddLine(const QString& line) {
    memo_->appendPlainText(line);
}

// The status text changes only when a length is known, so while the size is unknown the previous
// line stays.
void TVernoaupdF::ShowProgress(qint64 expected, qint64 received) {
    progress_->setMaximum(static_cast<int>(std::min<qint64>(expected, INT_MAX)));
    progress_->setValue(static_cast<int>(std::min<qint64>(received, INT_MAX)));
    if (expected > 0) {
        status_->setText(DownloadStatusText(expected, received));
    }
    // Keeps the window painting during the blocking download while user input is held back.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

UpdateSituation TVernoaupdF::ReadSituation() const {
    const SettingsStore& shared = setup_.shared;
    UpdateSituation s;
    s.latestVersion = shared.ReadText(setting::kConst, "Version");
    s.nowVersion = shared.ReadText(setting::kConst, "NowVersion");
    // A missing server postal date reads as "0", which Prepare treats as not known.
    s.zipModDaySV = shared.ReadText(setting::kConst, "ZipModDaySV", "0");
    s.zipModifyDate = shared.ReadText(setting::kConst, "ZIPModifyDate");
    // CSKubun 1 marks local data; the flag is passed to Select.
    s.localData = shared.ReadInteger(setting::kConst, "CSKubun") == 1;
    s.programFolder = setup_.folders.program;
    return s;
}

void TVernoaupdF::Prepare() {
    situation_ = ReadSituation();
    // With no latest version, answering Yes puts kUnknownLatestVersion in its place before the
    // memo and the verdict are built; No leaves it empty.
    if (situation_.latestVersion.isEmpty()) {
        if (Messages::Ask(this, kForceQuestion, Messages::Buttons::YesNo,
                          Messages::Kind::Information) == Messages::Answer::Yes) {
            situation_.latestVersion = kUnknownLatestVersion;
        }
    } else if (situation_.zipModDaySV == "0") {
        Messages::Ask(this, kPostalDateUnknownNotice, Messages::Buttons::YesNo,
                      Messages::Kind::Information);
    }
    memo_->clear();
    for (const QString& line : OpeningMemo(situation_, LatestPostalDateText(situation_))) {
        AddLine(line);
    }
    const int major = MajorVersionOf(situation_.nowVersion);
    // The store for the installed major version is opened here; the server list and the proxy are
    // read from it rather than from the shared store.
    settings_ = std::make_unique<SettingsStore>(SettingsStore::ForVersion(major));
    // The sink sends the session's log lines to the memo and its progress to the bar, and hands
    // over closeMainProgram.
    UpdateSink sink{[this](const QString& line) { AddLine(line); },
                    [this](qint64 expected, qint64 received) { ShowProgress(expected, received); },
                    setup_.closeMainProgram};
    session_ = std::make_unique<UpdateSession>(setup_.folders, ReadUpdateServers(*settings_),
                                               ProxyOf(*settings_), major, sink);
    // FetchList runs before Select, whose entries are later passed to both Download and Install.
    session_->FetchList();
    progress_->setValue(0);
    status_->clear();
    entries_ = session_->Select(situation_.nowVersion, situation_.localData);
    verdict_ = DecideUpdate(situation_, !entries_.empty());
    if (!verdict_.message.isEmpty()) {
        if (verdict_.warning) {
            Messages::Warn(this, verdict_.message);
        } else {
            Messages::Inform(this, verdict_.message);
        }
    }
    // Run is enabled only when the verdict names a latest version.
    run_->setEnabled(!verdict_.latestVersion.isEmpty());
}

void TVernoaupdF::Run() {
    // state_ is set to Failed first, so any early return leaves closing to discard the downloads.
    state_ = Failed;
    progress_->setValue(0);
    run_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    const bool downloaded = session_->Download(verdict_.flags, entries_, failure);
    QApplication::restoreOverrideCursor();
    if (!downloaded) {
        AddLine(failure);
        Messages::Warn(this, kConnectFailure);
        // The window stays open with Run disabled, and state_ remains Failed.
        return;
    }
    status_->setText("ダウンロード終了");
    state_ = Downloaded;
    // close() calls closeEvent, which installs because state_ is now Downloaded.
    close();
}

void TVernoaupdF::closeEvent(QCloseEvent* event) {
    switch (state_) {
        case Downloaded:
            Install();
            break;
        case Failed:
            CleanUp();
            break;
        case NotRun:
            // settings_ is null when Prepare never ran, and then nothing is recorded.
            if (settings_) {
                RecordDeclined(*settings_, setup_.today);
            }
            break;
    }
    // The close is always accepted, even when installing failed.
    event->accept();
}

void TVernoaupdF::Install() {
    QString failure;
    // Install receives the same flags and entries that Download used.
    if (!session_->Install(verdict_.flags, entries_, setup_.shared, failure)) {
        AddLine(failure);
        Messages::Warn(this, "アップデートに失敗しました。\r\n" + failure);
    } else {
        Messages::Inform(this, kDone);
    }
    // The main program is started again whenever the program or the listed files were part of the
    // update, whether or not installing succeeded.
    if (verdict_.flags & (kProgramFlag | kListedFilesFlag)) {
        setup_.startMainProgram();
    }
}

void TVernoaupdF::CleanUp() {
    AddLine("ダウンロードファイルを削除しています。");
    // Only the downloads named by the verdict's flags are discarded.
    session_->DiscardDownloads(verdict_.flags);
    AddLine("ダウンロードファイルの削除を完了しました。");
    Messages::Inform(this, kRunFailed);
}

}  // namespace vernoa
