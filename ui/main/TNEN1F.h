#pragma once

#include <QMainWindow>
#include <memory>

#include "app/DataModule.h"

namespace vernoa {

// The main window of the program.
class TNEN1F : public QMainWindow {
    Q_OBJECT
public:
    explicit TNEN1F(std::unique_ptr<DataModule> data, QWidget* parent = nullptr);

    DataModule& data() { return *data_; }
    // Shows the window and brings it to the front (a second start of the program asks for this).
    void BringToFront();

private:
    std::unique_ptr<DataModule> data_;
};

}  // namespace vernoa
