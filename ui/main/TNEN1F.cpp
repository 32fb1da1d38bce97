#include "ui/main/TNEN1F.h"

#include <QLabel>

#include "app/ProgramState.h"

namespace vernoa {

TNEN1F::TNEN1F(std::unique_ptr<DataModule> data, QWidget* parent)
    : QMainWindow(parent), data_(std::move(data)) {
    setObjectName("TNEN1F");
    setWindowTitle(kProgramTitle);
    auto* label = new QLabel(kProgramTitle, this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1024, 720);
    SetCurrentDataModule(data_.get());
}

void TNEN1F::BringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

}  // namespace vernoa
