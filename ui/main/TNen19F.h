#pragma once

#include <optional>

#include <QString>

#include "core/CaseRecord.h"
#include "ui/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace vernoa {

// The import of the pension agency's record pages: the adviser pastes their text, and the paid
// national pension months and the employees' pension history become entries of a copy of the
// case, with the employees' pension averages worked out again.
class TNen19F : public Form {
    Q_OBJECT
public:
    // Opens the window modally; the edited copy comes back after an import, nothing when the
    // adviser went back without one.
    static std::optional<T_CASE_REC> Enter(QWidget* parent, const T_CASE_REC& current,
                                           const Date& today);

    TNen19F(T_CASE_REC copy, const Date& today, QWidget* parent = nullptr);

    bool imported() const { return imported_; }
    const T_CASE_REC& edited() const { return case_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Import();
    void ReportUnreadLines(const std::vector<std::string>& lines);
    void CalculateAverages();
    void ShowSample(const QString& resource, const QString& title);

    T_CASE_REC case_;
    const Date today_;
    bool imported_ = false;
    QPlainTextEdit* memo_;
    QPushButton* entryButton_;
    QPushButton* backButton_;
    QPushButton* siteButton_;
    QPushButton* nationalSampleButton_;
    QPushButton* employeesSampleButton_;
    QLabel* procedureLabel_;
    QWidget* sampleWindow_ = nullptr;
    QTextBrowser* sampleView_ = nullptr;
};

}  // namespace vernoa
