#pragma once

#include "ui/Form.h"

namespace vernoa {

// The legend of the enrollment chart ("凡例"): each scheme's colour, and the colour of the months
// no period covers.
class TNEN1EF : public Form {
    Q_OBJECT
public:
    // Opens centred over the main window, a little below its top edge.
    explicit TNEN1EF(QWidget* mainWindow);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace vernoa
