#pragma once

#include <QPointer>
#include <atomic>
#include <memory>
#include <thread>

#include "app/SettingsStore.h"
#include "ui/Form.h"
#include "ui/search/FoundCases.h"
#include "ui/search/SearchRules.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vernoa {

// The search window ("検索"): criteria on eight tabs, the found cases below them. The search
// runs on a worker thread; its rows are listed a block at a time, and "終了" stops both.
class TNEN21F : public Form {
    Q_OBJECT
public:
    enum Tab { NameTab, BirthTab, UpdateTab, CreateTab, MemoTab, KanyuTab, FillerTab, HaiguTab };

    TNEN21F(FoundCasesHost host, SettingsStore settings, QWidget* parent);
    ~TNEN21F() override;

    void ShowTab(int tab);
    FoundCases& results() { return *results_; }
    bool Searching() const;

public slots:
    void StartSearch();
    void StopSearch();
    void NewConditions();

signals:
    void searchFinished(int rows);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One date tab: "all", a range of dates, or the last months or days.
    struct DateTab {
        QRadioButton* all;
        QRadioButton* range;
        QRadioButton* dates;
        QRadioButton* months;
        QRadioButton* days;
        QLineEdit* from;
        QLineEdit* to;
        QSpinBox* monthCount;
        QSpinBox* dayCount;
    };
    QWidget* BuildNameTab();
    QWidget* BuildBirthTab();
    QWidget* BuildDateTab(DateTab& tab, const QString& prefix, const QString& rangeCaption,
                          const QString& datesCaption, const QString& monthsName,
                          const QString& daysName);
    QWidget* BuildMemoTab();
    QWidget* BuildChoiceTab(const QString& prefix, const QString& rangeCaption,
                            const QString& intro, const QStringList& choices, QButtonGroup*& group);
    QWidget* BuildFillerTab(const MasterLists& masters);
    QComboBox* HistoryCombo(const QString& name, const char* section);
    void ProposeValues();
    // The criteria of every tab; nothing when the tab showing refuses its input.
    std::optional<CaseSearchCriteria> ReadCriteria();
    std::optional<DayRange> ReadDateTab(const DateTab& tab, int index);
    std::optional<DayRange> ReadBirth();
    void Refuse(const std::string& message, int tab, QWidget* field);
    void Remember(QComboBox* combo);
    void SaveHistories();
    void Finished(int rows);
    void JoinWorker();

    SettingsStore settings_;
    QTabWidget* tabs_;
    QComboBox* nameCombo_;
    QComboBox* addressCombo_;
    QComboBox* memoCombo_;
    QRadioButton* birthAll_;
    QRadioButton* birthRange_;
    QRadioButton* birthDates_;
    QRadioButton* birthAge_;
    QLineEdit* birthFrom_;
    QLineEdit* birthTo_;
    QSpinBox* ageAhead_;
    QSpinBox* ageLong_;
    DateTab update_{};
    DateTab create_{};
    QButtonGroup* kanyu_ = nullptr;
    QButtonGroup* haigu_ = nullptr;
    QComboBox* filler1_ = nullptr;
    QComboBox* filler2_ = nullptr;
    QPushButton* searchBtn_;
    QPushButton* stopBtn_;
    QWidget* resultArea_;
    FoundCases* results_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
    bool searching_ = false;
};

}  // namespace vernoa
