#pragma once

#include "app/SettingsStore.h"
#include "ui/Form.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vernoa {

class DateField;

// The date input mode dialog: how date fields open their picker ("CALENDAR"/"INPUT") and whether
// period fields pick months only ("CALENDAR"/"MON_CALENDAR"), with two fields to try the choice.
class TNEN4F : public Form {
    Q_OBJECT
public:
    TNEN4F(SettingsStore settings, QWidget* parent = nullptr);

    // The input mode chosen on screen, 0 to 3.
    int ChosenMode() const;

public slots:
    void reject() override;

private:
    void BuildControls();
    void LayOut();
    void MainChosen();
    bool Changed() const;
    void Set();

    SettingsStore settings_;
    int storedMode_;
    bool storedMonthCalendar_;
    QRadioButton* calendar_;
    QRadioButton* keyboard_;
    QRadioButton* subChoices_[4];  // in the order of their "INPUT" values
    QCheckBox* monthCalendar_;
    DateField* dateTest_;
    DateField* monthTest_;
    QPushButton* dateTestButton_;
    QPushButton* monthTestButton_;
    QPushButton* setButton_;
    QPushButton* backButton_;
};

}  // namespace vernoa
