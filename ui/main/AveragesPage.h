#pragma once

#include <QWidget>
#include <array>

#include "core/CaseRecord.h"
#include "ui/main/AveragesRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vernoa {

class AmountEdit;

// Page 4 of the main window: the sixteen averages typed directly, the model wage and yearly bonus
// with the four raise patterns. It edits a copy of the case's average block, which the window
// takes back when the page is left and before a save.
class AveragesPage : public QWidget {
    Q_OBJECT
public:
    explicit AveragesPage(QWidget* parent);

    // Enables the groups as the period check found them.
    void Arrange(const AveragesArrangement& layout);
    // Shows the case's values; the copy starts from them.
    void Fill(const T_JNJR96_REC& averages, const std::string& patternLabel);
    // The copy with what the adviser typed, including a field still being edited.
    const T_JNJR96_REC& averages();
    QString patternLabel() const;
    void FocusFirst();
    // The checks of "次画面(F6)": false after warning and focusing the first missing field.
    bool CheckMissing(bool disabilityMode, double koseiPre2003, double kyosaiPre2003);

signals:
    // Any value, the model wage or the bonus choice changed.
    void changed();
    // A pattern was chosen with a model wage above 0; the label already shows it.
    void patternChosen(int pattern);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* BuildKosei();
    QGroupBox* BuildKyosai();
    QWidget* BuildFieldGroup(QWidget* parent, int first, const char* name, const QString& caption);
    QWidget* BuildModel(QWidget* parent);
    void ReadFields();
    void ShowValues();
    void ChoosePattern(int pattern);

    T_JNJR96_REC copy_;
    AveragesArrangement layout_;
    std::array<AmountEdit*, kAverageFieldCount> fields_{};
    QWidget* kosei_;
    QWidget* kosei2_;
    QWidget* kyosai_;
    QWidget* kyosai2_;
    QWidget* model_;
    QLabel* wageLabel_;
    AmountEdit* modelWage_;
    QComboBox* bonus_;
    QLabel* patternLabel_;
    bool filling_ = false;
};

}  // namespace vernoa
