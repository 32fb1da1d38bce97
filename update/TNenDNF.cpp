/*
 * Runs the FTP installer download from a dialog. Run fetches and verifies the installer through
 * FetchFtpInstaller, with ShowProgress as the progress callback, and on success starts it through
 * the replaceable start_ function. The PORT/PASV choice is read from the UPDATE section when the
 * dialog is built and written back when it is destroyed. endProgram_ records whether the started
 * installer was the program's, which the caller reads through programInstallerStarted.
 */
#include "update/TNenDNF.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "app/ProgramState.h"

namespace vernoa {

namespace {

constexpr const char* kUpdateSection = "UPDATE";
// A stored value of 1 selects PASV, and any other value selects PORT.
constexpr const char* kTransferKey = "FTP-HOUHOU";

}  // namespace

TNenDNF::TNenDNF(FtpInstallerKind kind, SettingsStore settings, QString programFolder,
                 QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      settings_(std::move(settings)),
      programFolder_(std::move(programFolder)) {
    setObjectName("TNenDNF");
    setWindowTitle(kind == FtpInstallerKind::Program ? "プログラムのアップデート"
                                                     : "郵便番号辞書のアップデート");
    auto* text = new QLabel(
        "インターネットに接続し、ＦＴＰサイトから圧縮されたプログラムをダウンロードします。\n"
        "ダウンロード後、署名を確認してから自己解凍プログラムが起動します。",
        this);
    // Both radio buttons have the group box as their parent, so Qt's auto-exclusivity keeps just
    // one of them checked.
    auto* mode = new QGroupBox("File Transfer Protocol データの接続方式", this);
    port_ = new QRadioButton("PORT 方式", mode);
    port_->setObjectName("PortRadio");
    pasv_ = new QRadioButton("PASV 方式", mode);
    pasv_->setObjectName("PasvRadio");
    (settings_.ReadInteger(kUpdateSection, kTransferKey) == 1 ? pasv_ : port_)->setChecked(true);
    auto* modes = new QHBoxLayout(mode);
    modes->addWidget(port_);
    modes->addWidget(pasv_);
    status1_ = new QLabel(this);
    status1_->setObjectName("Status1Label");
    status2_ = new QLabel(this);
    status2_->setObjectName("Status2Label");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar");
    run_ = new QPushButton("実行(&S)", this);
    run_->setObjectName("RunBtn");
    auto* close = new QPushButton("閉じる(&C)", this);
    close->setObjectName("CloseBtn");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(run_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{text, mode, status1_, status2_, progress_}) {
        layout->addWidget(w);
    }
    layout->addLayout(buttons);
    connect(run_, &QPushButton::clicked, this, &TNenDNF::Run);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The default starter launches the installer as a detached process with no arguments;
    // SetStarter replaces it.
    start_ = [](const QString& path) { return QProcess::startDetached(path, {}); };
}

TNenDNF::~TNenDNF() {
    // Saves the transfer mode shown in the dialog, whether or not Run was used.
    settings_.WriteInteger(kUpdateSection, kTransferKey, pasv_->isChecked() ? 1 : 0);
}

void TNenDNF::ShowProgress(qint64 expected, qint64 received) {
    const QLocale c = QLocale::c();
    // Time is measured from the startMs_ that Run set, and speed is in 1024-byte KB; for example,
    // 512000 bytes after 2 s shows 250.00 KB/s.
    const double seconds = (QDateTime::currentMSecsSinceEpoch() - startMs_) / 1000.0;
    const double speed = seconds > 0 ? received / 1024.0 / seconds : 0;
    // QProgressBar takes int, so the counts are capped at INT_MAX. With expected 0, both maximum
    // and value are 0, which shows a busy bar.
    progress_->setMaximum(static_cast<int>(std::min<qint64>(expected, INT_MAX)));
    progress_->setValue(static_cast<int>(std::min<qint64>(received, INT_MAX)));
    // The C locale formats the byte counts without group separators, whatever the user's locale
    // is.
    status1_->setText(" 総バイト＝ " + c.toString(expected) + "バイト" + " 中 " +
                      c.toString(received) + " バイト受信 ");
    status2_->setText("Download speed " + QString::number(speed, 'f', 2) + " KB/s");
    // The download blocks the GUI thread, so pending events are handled here to keep the window
    // painting while user input is held back.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TNenDNF::Run() {
    // Without a program folder there is nowhere to download to, so nothing starts.
    if (programFolder_.isEmpty()) {
        Messages::Warn(this, "ＰＡＴＨ情報の取得に失敗しました");
        return;
    }
    // Run stays disabled during the fetch and is enabled again only after a failure.
    run_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    startMs_ = QDateTime::currentMSecsSinceEpoch();
    const int major = ProgramMajorVersion();
    const QString name = FtpInstallerName(kind_, major);
    const FtpFetch fetched = FetchFtpInstaller(
        ReadUpdateServers(settings_), programFolder_, name, major, pasv_->isChecked(),
        [this](qint64 expected, qint64 received) { ShowProgress(expected, received); });
    QApplication::restoreOverrideCursor();
    if (!fetched.ok) {
        status1_->setText(fetched.failure);
        Messages::Warn(this, "ダウンロードできません。\r\n" + fetched.failure);
        run_->setEnabled(true);
        return;
    }
    status1_->setText("ダウンロード完了！");
    status2_->clear();
    Messages::Inform(this, "ダウンロード完了しました。");
    // endProgram_ is set only when the start succeeded and the installer is the program's; the
    // dialog is accepted either way.
    if (start_(fetched.path)) {
        endProgram_ = kind_ == FtpInstallerKind::Program;
    }
    accept();
}

}  // namespace vernoa
