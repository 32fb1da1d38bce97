// The menus of the main window and their enabling.
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/Splash.h"
#include "core/Calendar.h"
#include "print/ScreenCopy.h"
#include "ui/FormKeys.h"
#include "ui/HelpTopics.h"
#include "ui/QuestionGroups.h"
#include "ui/calc/TNEN42AF.h"
#include "ui/calc/TNEN42F.h"
#include "ui/calc/TNEN43F.h"
#include "ui/calc/TNEN48F.h"
#include "ui/calc/TNen30AF.h"
#include "ui/calc/TNen30F.h"
#include "ui/calc/TNen35F.h"
#include "ui/calc/TNen44F.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"
#include "ui/masters/TNen31F.h"
#include "update/TNenDNF.h"
#include "update/UpdateCheck.h"
#include "update/UpdateCheckRunner.h"
#include "update/UpdateSession.h"

namespace vernoa {

namespace {

constexpr const char* kAgencyServiceUrl = "https://www.nenkin.go.jp/n_net/";

// The About box: room around its texts, and wide enough for its caption on the title bar.
constexpr int kAboutIconSide = 64;
// The same margin also spaces the icon from the texts and the texts from the OK button.
constexpr int kAboutMargin = 24;
constexpr int kAboutSpacing = 6;
constexpr int kAboutMinimumWidth = 400;

}  // namespace

// Every action is registered in actions_ under its object name. An action without a handler goes
// into later_ and starts disabled, and UpdateMenus keeps it disabled.
QAction* TNEN1F::AddAction(QMenu* menu, const QString& name, const QString& caption,
                           std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    actions_[name] = action;
    if (run) {
        connect(action, &QAction::triggered, this, run);
    } else {
        later_ << action;
        action->setEnabled(false);
    }
    return action;
}

// Callers dereference the result directly, so the name must be one passed to AddAction.
QAction* TNEN1F::action(const QString& objectName) const {
    return actions_.value(objectName);
}

// Runs before any call to UpdateMenus, which dereferences these actions; it needs list_ and data_
// to exist already.
void TNEN1F::BuildMenus() {
    QMenu* file = menuBar()->addMenu("ファイル(&F)");
    file->setObjectName("FileMenu");
    AddAction(file, "NewCaseItem", "新規作成(&N)", [this] { NewCase(); });
    AddAction(file, "RestoreItem", "復元(&O)", [this] { RestoreSelected(); });
    // Restores the spouse record of the shown person and adds it to the processing list if it is
    // absent.
    AddAction(file, "RestoreSpouseItem", "妻を復元(&A)",
              [this] { RestoreFromHistory(ShownPerson().HAI_RECNO); });
    QAction* save = AddAction(file, "SaveItem", "保存(&S)", [this] { SaveCase(true); });
    save->setShortcut(QKeySequence("Ctrl+S"));
    // Its items are filled by RebuildHistoryMenu, not here.
    historyMenu_ = file->addMenu("保存履歴リスト(&R)");
    historyMenu_->setObjectName("HistoryMenu");
    AddAction(file, "DataListItem", "データの一覧(&L)...", [this] { OpenDataList(); });
    AddAction(file, "ImportItem", "インポート(&I)...");
    AddAction(file, "ExportItem", "エクスポート(&T)...");
    AddAction(file, "BackupItem", "データのバックアップ&&復元(&B)");
    AddAction(file, "HardCopyItem", "画面印刷(&H)",
              [this] { PrintScreenCopy(this, QString::fromStdString(case_.person.NAME)); });
    AddAction(file, "ListPrintItem", "印刷(&P)");
    AddAction(file, "LabelPrintItem", "タックシール印刷(&W)");
    AddAction(file, "HomeItem", "初期画面に戻る(&F)", [this] { ShowPage(ZokuPage); });
    AddAction(file, "QuitItem", "終了(&X)", [this] { close(); });

    QMenu* maintenance = menuBar()->addMenu("保守(&E)");
    AddAction(maintenance, "RatesItem", "保険料率等(&H)...", [this] { MaintainRates(); });
    AddAction(maintenance, "SlideRatesItem", "物価スライドﾞ率等(&S)...")->setVisible(false);
    AddAction(maintenance, "AttributesItem", "マスタ属性登録(&A)...",
              [this] { MaintainAttributes(); });
    AddAction(maintenance, "ModelPatternItem", "任意モデル昇給パターン設定(&M)...",
              [this] { TNen31F::MaintainIn(this, *data_); });
    AddAction(maintenance, "DateInputItem", "日付入力方式の設定(&D)...",
              [this] { SetDateInput(); });
    QMenu* forms = maintenance->addMenu("印刷帳票の設定(&C)");
    AddAction(forms, "LabelLayoutItem", "タックシール印字位置の設定(&L)...");
    AddAction(maintenance, "DataFolderItem", "ﾃﾞｰﾀﾍﾞｰｽﾌｫﾙﾀﾞｰの指定(&B)...",
              [this] { ChooseDataFolder(); });
    AddAction(maintenance, "OptionsItem", "環境設定(&O)...", [this] { SetOptions(); });
    AddAction(maintenance, "ProgramUpdateItem", "ﾌﾟﾛｸﾞﾗﾑのｱｯﾌﾟﾃﾞｰﾄ(&U)...", [this] {
        OpenFtpDownload(FtpInstallerKind::Program);
    })->setVisible(false);
    AddAction(maintenance, "PostalUpdateItem", "郵便番号辞書のｱｯﾌﾟﾃﾞｰﾄ(&P)...", [this] {
        OpenFtpDownload(FtpInstallerKind::PostalDictionary);
    })->setVisible(false);

    QMenu* search = menuBar()->addMenu("検索(&S)");
    // The row index is passed to OpenSearch as the search tab; the loop bound 8 matches the eight
    // rows.
    const char* searches[][2] = {{"SearchNameItem", "名前(&N)..."},
                                 {"SearchBirthItem", "生年月日(&B)..."},
                                 {"SearchUpdatedItem", "更新日付(&U)..."},
                                 {"SearchCreatedItem", "作成日付(&C)..."},
                                 {"SearchMemoItem", "コメント(&M)..."},
                                 {"SearchPeriodsItem", "保険加入歴(&K)..."},
                                 {"SearchAttributeItem", "マスタ属性(&A)..."},
                                 {"SearchSpouseItem", "配偶者(&H)..."}};
    for (int tab = 0; tab < 8; ++tab) {
        AddAction(search, searches[tab][0], searches[tab][1], [this, tab] { OpenSearch(tab); });
    }
    // Visibility is decided once here, from whether either attribute master is defined.
    action("SearchAttributeItem")
        ->setVisible(data_->masters().attribute1.defined || data_->masters().attribute2.defined);

    QMenu* print = menuBar()->addMenu("印刷(&P)");
    AddAction(print, "RequestLetterItem", "年金相談依頼状(&A)...");
    AddAction(print, "InvestigationItem", "厚生年金保険加入期間調査依頼書(&B)...");

    QMenu* questions = menuBar()->addMenu("可否判定問答(&J)");
    // Item names continue across groups: Question1, Question2, and so on, through every submenu.
    int number = 0;
    for (const QuestionGroup& group : QuestionGroups()) {
        QMenu* sub = questions->addMenu(group.caption);
        for (const char* item : group.items) {
            AddAction(sub, "Question" + QString::number(++number), item);
        }
    }

    QMenu* tools = menuBar()->addMenu("ツール(&T)");
    AddAction(tools, "BasicCalculatorItem", "老齢基礎年金簡易計算(&K)...",
              [this] { TNen35F(ShownPerson().BIRTH, ProgramToday(), this).exec(); });
    QMenu* inService = tools->addMenu("在職老齢年金簡易計算(&R)");
    AddAction(inService, "InService60Item", "６０歳台前半の在職老齢厚生年金(&M)...",
              [this] { TNen30F(data_->rates(), this).exec(); });
    AddAction(inService, "InService65Item", "６５歳以降の在職老齢厚生年金(&N)...",
              [this] { TNen30AF(this).exec(); });
    AddAction(tools, "WithdrawalAllowanceItem", "脱退手当金の計算(&D)...",
              [this] { TNEN48F(this).exec(); });
    QMenu* lumpSum = tools->addMenu("脱退一時金の計算(&V)");
    AddAction(lumpSum, "LumpSumNationalItem", "国民年金(&L)...",
              [this] { TNEN42F(TNEN42F::National, this).exec(); });
    QMenu* lumpSumKosei = lumpSum->addMenu("厚生年金(&S)");
    AddAction(lumpSumKosei, "LumpSumBefore2005Item",
              "平成１７年４月前の被保険者期間のみの場合(&H)...",
              [this] { TNEN42F(TNEN42F::Kosei, this).exec(); });
    AddAction(lumpSumKosei, "LumpSumFrom2005Item", "平成１７年４月以後の被保険者期間の場合(&H)...",
              [this] { TNEN42AF(this).exec(); });
    AddAction(tools, "BackPaymentItem", "免除期間の追納保険料計算(&W)...", [this] {
        const Date& today = ProgramToday();
        TNEN43F(MonthNumber(today.year, today.month), this).exec();
    });
    AddAction(tools, "TaxItem", "年金の税金計算(&X)...", [this] {
        TNen44F(PrefilledIncomeTax(case_, {}, ProgramToday()), std::nullopt, this).exec();
    });
    AddAction(tools, "AddressBookItem", "年金相談住所録(&A)...");

    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    AddAction(help, "ContentsItem", "目次(&C)", [this] { ShowHelpTopic(this, "目次", {}); });
    AddAction(help, "QaItem", "Ｑ＆Ａヘルプ(&Q)", [this] { ShowHelpTopic(this, "Ｑ＆Ａ", {}); });
    AddAction(help, "CheckNowItem", "ﾌﾟﾛｸﾞﾗﾑ等のｱｯﾌﾟﾃﾞｰﾄ要否の確認を行う(&K)",
              [this] { updateCheck().StartNow(); });
    AddAction(help, "UpdateItem", "プログラムのアップデート(&U)...",
              [this] { StartUpdater(false); });
    AddAction(help, "AgencyItem", "日本年金機構・年金個人情報提供サービス(&N)",
              [] { QDesktopServices::openUrl(QUrl(kAgencyServiceUrl)); });
    AddAction(help, "CalculatorItem", "電卓を起動(&D)", [this] { StartCalculator(); });
    AddAction(help, "AboutItem", "バージョン情報(&A)...", [this] { ShowAbout(); });

    // The list's context menu shares RestoreItem with the File menu, so enabling one enables both.
    listMenu_ = new QMenu(this);
    listMenu_->setObjectName("ListMenu");
    listMenu_->addAction(action("RestoreItem"));
    AddAction(listMenu_, "ExcludeItem", "リストより除外(&D)", [this] { RemoveSelectedFromList(); });
    AddAction(listMenu_, "PropertiesItem", "プロパティ(&R)...", [this] { ShowProperties(); });
    AddAction(listMenu_, "SetSpouseItem", "配偶者にセット(&S)", [this] { LinkSelectedAsSpouse(); });
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew on each request. A sort entry for id 0 comes first, then one per list
    // column. With columns [3,7], the entries are for ids 0, 3 and 7 and sort by column 0, 1 and
    // 2.
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        for (QAction* a : listMenu_->actions()) {
            menu.addAction(a);
        }
        menu.addSeparator();
        for (int c = 0; c <= list_->columns().size(); ++c) {
            const int id = c == 0 ? 0 : list_->columns()[c - 1];
            const QString title = ListColumnTitle(id, data_->masters());
            menu.addAction(title + "順(&" + ListColumnById(id).accessLetter + ")", this,
                           [this, c] { list_->SortByColumn(c); });
        }
        menu.addSeparator();
        menu.addAction(action("ListPrintItem"));
        menu.addAction(action("LabelPrintItem"));
        menu.exec(list_->mapToGlobal(at));
    });
}

// Most items work only on page 0. Save needs both unsaved changes and enough entered data. Actions
// without a handler are set disabled again each time.
void TNEN1F::UpdateMenus() {
    const bool first = page() == ZokuPage;
    const bool selected = first && !list_->SelectedRecNos().isEmpty();
    action("NewCaseItem")->setEnabled(first);
    action("RestoreItem")->setEnabled(selected);
    action("ExcludeItem")->setEnabled(selected);
    action("PropertiesItem")->setEnabled(selected);
    action("SetSpouseItem")->setEnabled(selected);
    action("HomeItem")->setEnabled(!first);
    action("SaveItem")->setEnabled(Unsaved() && EnteredForSave());
    historyMenu_->setEnabled(first && !history_.isEmpty());
    const T_JNJR99_REC& person = ShownPerson();
    // A nonzero SEX gives the "restore wife" caption, zero the "restore husband" one.
    action("RestoreSpouseItem")->setText(person.SEX ? "妻を復元(&A)" : "夫を復元(&A)");
    action("RestoreSpouseItem")->setEnabled(first && person.HAIGUSYA && person.HAI_RECNO > 0);
    for (QAction* a : later_) {
        a->setEnabled(false);
    }
}

// The dialog lives on the stack; its labels and layouts are parented to it and freed when it
// returns.
void TNEN1F::ShowAbout() {
    QDialog about(this);
    about.setObjectName("TNENABF");
    about.setWindowTitle("バージョン情報");
    auto* icon = new QLabel(&about);
    icon->setObjectName("ProgramIcon");
    icon->setPixmap(ProgramIcon().pixmap(kAboutIconSide));
    icon->setAlignment(Qt::AlignTop);
    auto* title = new QLabel(kProgramTitle, &about);
    title->setObjectName("TitleLabel");
    QFont big = title->font();
    // The title is eight points larger than the default label font, and bold.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel("Version " + ProgramVersion(), &about);
    version->setObjectName("VersionLabel");
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kAboutSpacing);
    texts->addWidget(title);
    texts->addWidget(new QLabel(kProgramSubtitle, &about));
    texts->addWidget(version);
    texts->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setSpacing(kAboutMargin);
    body->addWidget(icon);
    body->addLayout(texts, 1);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    ok->setCenterButtons(true);
    connect(ok, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    auto* layout = new QVBoxLayout(&about);
    layout->setContentsMargins(kAboutMargin, kAboutMargin, kAboutMargin, kAboutMargin);
    layout->setSpacing(kAboutMargin);
    layout->addLayout(body);
    layout->addWidget(ok);
    about.setMinimumWidth(kAboutMinimumWidth);
    about.exec();
}

// The runner is created on first use and parented to the window. Its callback starts the updater
// with askToSave true, so the user is asked before an unsaved case is saved.
UpdateCheckRunner& TNEN1F::updateCheck() {
    if (updateCheck_ == nullptr) {
        const Date& today = ProgramToday();
        updateCheck_ = new UpdateCheckRunner(this, settings_, SettingsStore::Shared(),
                                             DayNumber(QDate(today.year, today.month, today.day)),
                                             [this] { return StartUpdater(true); });
    }
    return *updateCheck_;
}

void TNEN1F::OpenFtpDownload(FtpInstallerKind kind) {
    TNenDNF window(kind, settings_, QCoreApplication::applicationDirPath() + "/", this);
    window.exec();
    // If the download window started the program installer, the main window closes.
    if (window.programInstallerStarted()) {
        close();
    }
}

bool TNEN1F::StartUpdater(bool askToSave) {
    // When asked, the user chooses Yes, No or Cancel. Otherwise an unsaved case with enough
    // entered is saved without a question. A Cancel or a failed save stops the update.
    const bool saved = askToSave ? AskToSaveBefore(
                                       " さんのﾃﾞｰﾀは保存されていません。\r\n"
                                       "アップデートの前に保存しますか？")
                                 : !Unsaved() || !EnteredForSave() || SaveCase(false);
    if (!saved) {
        return false;
    }
    // updaterStart_, when set, replaces launching the update program from the application folder.
    const bool started =
        updaterStart_ ? updaterStart_()
                      : QProcess::startDetached(
                            QCoreApplication::applicationDirPath() + "/" + kUpdateProgramFile, {});
    if (!started) {
        Messages::Warn(this, "アップデートプログラムを起動できません。");
        return false;
    }
    // Marks the question about ending the program as already answered. The true result tells the
    // update check that the updater started.
    closingAnswered_ = true;
    return true;
}

void TNEN1F::StartCalculator() {
    // The candidates are tried in order; the first one found that starts ends the search. The
    // warning appears only when none starts.
    for (const char* program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return;
        }
    }
    Messages::Warn(this, "電卓のプログラムが見つかりません。");
}

}  // namespace vernoa
