/*
 * Lists every stored case under the first kana of its reading: a tree of kana rows on the left and
 * a FoundCases list on the right. Regroup reads the kana groups from the host's folder and
 * rebuilds the tree, and it runs again after every deletion. Each tree node keeps, in its UserRole
 * data, the group numbers it covers. ShowNode gathers the record numbers of those groups from
 * groups_, which is indexed by group number with 0 for cases outside the kana table.
 */
#include "ui/search/TNENSVF.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "case/KanaFold.h"
#include "ui/main/ProcessingList.h"
#include "ui/search/SearchTexts.h"

namespace vernoa {

namespace {

// The kana of groups 1 to 44 as the tree names them.
const QString kKana =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ";

// A row of the kana table: its groups are first to first + count - 1.
struct KanaRow {
    int first;  // group of its first kana
    int count;
};
// For example, {36, 3} covers や, ゆ and よ (groups 36 to 38). A row none of whose groups has a case
// gets no node.
constexpr KanaRow kRows[] = {{1, 5},  {6, 5},  {11, 5}, {16, 5}, {21, 5},
                             {26, 5}, {31, 5}, {36, 3}, {39, 5}};
// わ has no row node; it hangs directly under the root.
constexpr int kWaGroup = 44;

// The groups a node lists, kept in its data.
QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& caption,
                      const QList<QVariant>& groups) {
    auto* item = new QTreeWidgetItem(parent, {caption});
    item->setData(0, Qt::UserRole, groups);
    return item;
}

}  // namespace

TNENSVF::TNENSVF(FoundCasesHost host, QWidget* parent) : Form(parent) {
    setObjectName("TNENSVF");
    setWindowTitle(texts::search::kDataListCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* bar = new QMenuBar(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView1");
    tree_->setToolTip(texts::search::kTreeHint);
    tree_->header()->hide();
    results_ = new FoundCases(std::move(host), this);
    results_->SetWarnListed(true);
    results_->SetFoundText(false);
    results_->SetPrintTitles({texts::search::kDataListTitle, texts::search::kDataListJob});
    // Builds the menus on the bar; the callback closes the window.
    results_->BuildMenus(bar, [this] { close(); });
    // After a deletion the tree is rebuilt, so a group left empty loses its node.
    connect(results_, &FoundCases::deleted, this, &TNENSVF::Regroup);
    QMenu* file = bar->findChild<QMenu*>();
    QAction* back = new QAction("戻る(&B)", file);
    back->setObjectName("BackItem");
    // Puts "戻る" before the first action of the first menu found on the bar; on an empty menu,
    // value(0) is null and the action is appended.
    file->insertAction(file->actions().value(0), back);
    connect(back, &QAction::triggered, this, &TNENSVF::close);

    auto* buttons = new QHBoxLayout;
    // Creates a named button, connects its click to run and adds it to the row, so the buttons
    // appear in the order they are made.
    const auto button = [this, buttons](const char* name, const char* caption, auto run) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, run);
        buttons->addWidget(b);
        return b;
    };
    button("OpenBtn", "追加(F3)", [this] { results_->AddSelectedToList(); });
    button("DelBtn", "削除(F5)", [this] { results_->DeleteSelected(); });
    button("PropertyBtn", "ﾌﾟﾛﾊﾟﾃｨ", [this] { results_->ShowSelectedProperties(); });
    buttons->addStretch(1);
    button("BackBtn", "戻る(F1)", [this] { close(); });

    auto* split = new QSplitter(this);
    split->addWidget(tree_);
    split->addWidget(results_);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowNode(item); });
    BindFunctionKeys();
    resize(900, 560);
    // The tree holds short kana captions; the list of cases gets the room.
    const int treeWidth = tree_->fontMetrics().horizontalAdvance(QString(10, QChar(u'あ')));
    split->setSizes({treeWidth, width() - treeWidth});
    Regroup();
}

// The caption of the chosen node is taken before BuildTree clears the tree, so the same node can
// be found again afterwards.
void TNENSVF::Regroup() {
    const QString chosen = tree_->currentItem() ? tree_->currentItem()->text(0) : QString();
    try {
        groups_ = ReadKanaGroups(results_->host().folder);
    } catch (const std::exception& e) {
        Messages::Error(this, QString::fromStdString(e.what()));
        groups_ = {};
    }
    BuildTree();
    const auto found = tree_->findItems(chosen.isEmpty() ? texts::search::kRoot : chosen,
                                        Qt::MatchExactly | Qt::MatchRecursive);
    // When the caption is no longer found, the first top-level item, the root, is chosen. This
    // call is made outside the signal blocker, so it fires currentItemChanged and ShowNode fills
    // the list.
    tree_->setCurrentItem(found.isEmpty() ? tree_->topLevelItem(0) : found.front());
}

void TNENSVF::BuildTree() {
    // Keeps clear() and the new items from calling ShowNode while the tree is half built.
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    // The root lists groups 1 to kKanaGroupCount, then 0, so it shows every case, including those
    // of groups that have no node.
    QList<QVariant> all;
    for (int g = 1; g <= kKanaGroupCount; ++g) {
        all << g;
    }
    all << 0;
    auto* root = new QTreeWidgetItem(tree_, {texts::search::kRoot});
    root->setData(0, Qt::UserRole, all);
    const auto has = [this](int g) { return !groups_[static_cast<size_t>(g)].empty(); };
    for (const KanaRow& row : kRows) {
        QList<QVariant> rowGroups;
        // For row {6, 5} with cases only under か and き, rowGroups is {6, 7}: a node "か行" with the
        // children か and き.
        for (int g = row.first; g < row.first + row.count; ++g) {
            if (has(g)) {
                rowGroups << g;
            }
        }
        if (rowGroups.isEmpty()) {
            continue;
        }
        QTreeWidgetItem* rowNode = Node(root, kKana[row.first - 1] + QString("行"), rowGroups);
        for (const QVariant& g : rowGroups) {
            Node(rowNode, kKana[g.toInt() - 1], {g});
        }
    }
    if (has(kWaGroup)) {
        Node(root, kKana[kWaGroup - 1], {kWaGroup});
    }
    if (has(0)) {
        Node(root, texts::search::kOthers, {0});
    }
    root->setExpanded(true);
}

// A null item, as after the tree is cleared, empties the list.
void TNENSVF::ShowNode(QTreeWidgetItem* item) {
    if (item == nullptr) {
        results_->Clear();
        return;
    }
    QVector<int> recNos;
    // Record numbers are concatenated in the node's group order; for the root that is groups 1 to
    // 44, then 0.
    for (const QVariant& g : item->data(0, Qt::UserRole).toList()) {
        const std::vector<int>& cases = groups_[static_cast<size_t>(g.toInt())];
        recNos.append(QVector<int>(cases.begin(), cases.end()));
    }
    results_->Show(recNos);
}

}  // namespace vernoa
