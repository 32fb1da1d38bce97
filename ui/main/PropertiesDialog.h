#pragma once

#include <QDialog>
#include <QStringList>

#include "case/CaseStore.h"
#include "core/WorkingRates.h"

namespace vernoa {

// The lines of the properties of a case ("ﾌﾟﾛﾊﾟﾃｨ"), one item per line.
QStringList PropertyLines(const CaseSummary& summary, const MasterLists& masters,
                          const Date& today);

class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    PropertiesDialog(const CaseSummary& summary, const MasterLists& masters, const Date& today,
                     QWidget* parent);
};

}  // namespace vernoa
