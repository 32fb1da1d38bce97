#pragma once

#include "ui/Fields.h"

namespace vernoa {

// A month of a period, shown as "平成14年04月". The picker gives a date (day 10 from the month
// picker) which the screen turns into a month by its own rules: the field only reports it.
class PeriodMonthField : public YearMonthField {
    Q_OBJECT
public:
    explicit PeriodMonthField(QWidget* parent = nullptr);

signals:
    void picked(const vernoa::Date& date);

protected:
    bool Accept(const QString& picked) override;
};

}  // namespace vernoa
