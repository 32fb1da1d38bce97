#pragma once

#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/Date.h"
#include "core/WorkingRates.h"
#include "ui/search/ListPrint.h"

class QAbstractItemView;
class QLabel;
class QMenu;
class QMenuBar;

namespace vernoa {

class ProcessingList;

// What the search and data-list windows use of the main window.
struct FoundCasesHost {
    std::string folder;
    MasterLists masters;
    QVector<int> columns;
    int viewStyle = 3;
    Date today;
    // Copies cases into the processing list; returns those that were there already.
    std::function<QVector<int>(const QVector<int>&)> addToList;
    // The deletion with its questions; the cases still stored afterwards stay listed.
    std::function<void(const QVector<int>&, const QStringList&)> deleteCases;
    std::function<void(int)> showProperties;
};

// The list of found cases shared by the search and data-list windows: its rows are filled a
// block at a time, so that the window answers while thousands of rows arrive, with the counts in
// two status panels and the file, edit and view menus.
class FoundCases : public QWidget {
    Q_OBJECT
public:
    FoundCases(FoundCasesHost host, QWidget* parent);

    // The menus of the window; the data list adds "戻る(&B)" to the file menu.
    void BuildMenus(QMenuBar* bar, std::function<void()> close);
    ProcessingList& list() { return *list_; }
    const FoundCasesHost& host() const { return host_; }

    // Lists these cases in place of the current ones.
    void Show(const QVector<int>& recNos);
    void Stop();
    bool Filling() const { return timer_.isActive(); }
    void Clear();
    // Puts the focus on the view showing, its first row current.
    void FocusList();
    int RowCount() const;

    void AddSelectedToList();
    void DeleteSelected();
    void ShowSelectedProperties();
    // "【name】さんの…": the cases already in the processing list are named, not added again.
    void SetWarnListed(bool on) { warnListed_ = on; }
    void SetFoundText(bool on) { foundText_ = on; }
    void SetPrintTitles(ListPrintTitles titles) { printTitles_ = std::move(titles); }
    void PrintList();
    // The file menu's case actions at the current row, or at `pos` in the view's viewport.
    void ShowContextMenu(QAbstractItemView* view, std::optional<QPoint> pos);

signals:
    // The last row arrived, or filling stopped.
    void filled(int rows);
    // Cases were deleted.
    void deleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillBlock();
    void UpdateCounts();
    void UpdateActions();
    QStringList Captions(const QVector<int>& recNos) const;
    QAction* Add(QMenu* menu, const QString& name, const QString& caption,
                 std::function<void()> run);

    FoundCasesHost host_;
    ProcessingList* list_;
    QLabel* found_;
    QLabel* counted_;
    QTimer timer_;
    QVector<int> pending_;
    int next_ = 0;
    bool warnListed_ = false;
    bool foundText_ = true;
    QList<QAction*> needRows_;
    QList<QAction*> needSelection_;
    QMenu* contextMenu_ = nullptr;
    ListPrintTitles printTitles_;
};

}  // namespace vernoa
