#pragma once

#include <array>
#include <string>

#include "case/TableDefs.h"
#include "core/WorkingRates.h"
#include "ui/Form.h"
#include "ui/masters/MasterRules.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vernoa {

// The master attributes screen: the title of each of the two attributes and its values. Every
// action writes the attribute's table at once and hands the new lists to the main window, whose
// client page and processing list show them.
class TNENATF : public Form {
    Q_OBJECT
public:
    TNENATF(std::string folder, const MasterLists& masters, QWidget* parent = nullptr);

    const MasterLists& masters() const { return masters_; }

signals:
    void mastersChanged(const vernoa::MasterLists& masters);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum SubTab { AddTab = 0, ChangeTab = 1, DeleteTab = 2 };
    struct Page {
        QLineEdit* title = nullptr;
        QPushButton* titleButton = nullptr;
        QTabWidget* subTabs = nullptr;
        QLineEdit* addCode = nullptr;
        QLineEdit* addName = nullptr;
        QPushButton* addButton = nullptr;
        QComboBox* reference = nullptr;
        QComboBox* changeList = nullptr;
        QLineEdit* changeCode = nullptr;
        QLineEdit* changeName = nullptr;
        QPushButton* changeButton = nullptr;
        QComboBox* deleteList = nullptr;
        QPushButton* deleteButton = nullptr;
        QString rememberedTitle;
        CodeAndName rememberedPair;
    };

    QWidget* BuildPage(int a);
    QWidget* BuildAddTab(Page& page, int a);
    QWidget* BuildChangeTab(Page& page, int a);
    QWidget* BuildDeleteTab(Page& page, int a);
    QComboBox* NewList(QWidget* parent, const QString& name);
    void Connect(int a);
    void ShowAttribute(int a);

    MasterAttribute& Attribute(int a);
    const TableDef& Table(int a) const;
    bool InUse(int a) const;
    // Fills the three lists again, keeping what each had chosen (by value number).
    void FillLists(int a, int selectInReference = 0);
    void UpdateTitleButton(int a);
    void UpdateAddButton(int a);
    void ChangeChosen(int a);
    void UpdateChangeButton(int a);
    void UpdateSubTabs(int a);
    void RerunEnabling(int a);
    bool NameFits(const QString& text, const QString& field, QLineEdit* edit);

    void SetTitle(int a);
    void AddValue(int a);
    void ChangeValue(int a);
    void DeleteValue(int a);
    bool MayClose(int a);
    void Changed();

    std::string folder_;
    MasterLists masters_;
    QTabWidget* tabs_;
    std::array<Page, 2> pages_;
    QPushButton* closeButton_;
    bool closingByBox_ = false;
};

}  // namespace vernoa
