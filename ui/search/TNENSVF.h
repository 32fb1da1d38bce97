#pragma once

#include "case/CaseSearch.h"
#include "ui/Form.h"
#include "ui/search/FoundCases.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace vernoa {

// The data list ("データの一覧"): every stored case under the first kana of its reading, the
// cases of the chosen node on the right.
class TNENSVF : public Form {
    Q_OBJECT
public:
    TNENSVF(FoundCasesHost host, QWidget* parent);

    FoundCases& results() { return *results_; }
    QTreeWidget& tree() { return *tree_; }
    // Reads the groups again and lists the cases of the node chosen before.
    void Regroup();

private:
    void BuildTree();
    void ShowNode(QTreeWidgetItem* item);

    QTreeWidget* tree_;
    FoundCases* results_;
    KanaGroups groups_;
};

}  // namespace vernoa
