#pragma once

#include <QHash>
#include <QVector>
#include <functional>

#include "app/SettingsStore.h"
#include "core/WorkingRates.h"
#include "ui/Form.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace vernoa {

// The options screen: the user settings of the store, read when it opens and written when the
// adviser confirms, and the columns of the processing list's detail view.
class TNENOPF : public Form {
    Q_OBJECT
public:
    // columns: the processing list's columns now; historyEnabled: whether the saved-history menu
    // has entries, resetHistory empties it.
    TNENOPF(SettingsStore settings, QVector<int> columns, const MasterLists& masters,
            bool historyEnabled, std::function<void()> resetHistory, QWidget* parent = nullptr);

    bool saved() const { return saved_; }
    // The chosen columns, in order, and whether they differ from those the screen was given.
    const QVector<int>& chosenColumns() const { return chosen_; }
    bool columnsChanged() const { return chosen_ != columns_; }

public slots:
    void reject() override;

private:
    QWidget* BuildProcessingTab();
    QWidget* BuildPrintTab();
    QWidget* BuildSearchTab();
    QWidget* BuildMenuTab();
    QWidget* BuildColumnsTab();
    QCheckBox* YesNo(QWidget* parent, const char* name, const char* caption, const char* key);
    QButtonGroup* Choice(QWidget* parent, const char* name, const char* key,
                         std::initializer_list<const char*> captions, QWidget* box);
    QPushButton* ResetButton(QWidget* parent, const char* name, const char* caption,
                             const char* section, const char* listName);

    void Read();
    void ColumnTicked(int id, bool on);
    void MoveChosen(int by);
    void ShowChosen();
    void ChooseColumns(const QVector<int>& ids);
    void Edited();
    bool Changed() const;
    bool Save();

    SettingsStore settings_;
    QVector<int> columns_;
    MasterLists masters_;
    std::function<void()> resetHistory_;
    QTabWidget* tabs_;
    QHash<QString, QCheckBox*> yesNo_;       // by setting key
    QHash<QString, bool> yesNoRead_;         // as read
    QHash<QString, QButtonGroup*> choices_;  // by setting key
    QSpinBox* spans_[3];
    QCheckBox* proxy_;
    QLineEdit* proxyAddress_;
    QLineEdit* proxyPort_;
    QLineEdit* office_;
    QPushButton* historyReset_;
    QHash<int, QCheckBox*> columnBoxes_;
    QListWidget* chosenList_;
    QLabel* count_;
    QTreeWidget* sample_;
    QPushButton* setButton_;
    QPushButton* backButton_;
    QVector<int> chosen_;
    bool historyEnabled_;
    bool filling_ = false;
    bool saved_ = false;
};

}  // namespace vernoa
