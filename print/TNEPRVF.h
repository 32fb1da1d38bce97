#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <vector>

class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QWidget;

namespace vernoa {

// How one kind of document shows in the preview: the page bitmap, the resolution it is drawn at,
// the image size it first shows at and the step of one zoom click.
struct PreviewLayout {
    QSize page;
    int dpi;
    QSize display;
    QSize step;

    // Statements, letters, check sheets and yearly tables: A4 less the printer's margins.
    static PreviewLayout Portrait();
    // Lists printed across the page.
    static PreviewLayout Landscape();
};

// Where the magnifier's region starts on the page for a click at `at` on the shown image: centred
// on the clicked point and kept on the page, also on a page smaller than the magnifier.
QPoint MagnifierOrigin(QPoint at, QSize image, QSize page, QSize magnifier);

// The page image of the preview; it reports presses and moves of the mouse.
class PageImage : public QLabel {
    Q_OBJECT
public:
    explicit PageImage(QWidget* parent);
signals:
    void Pressed(QPoint at);
    void Moved(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The magnifier: a part of the page at full resolution.
class TNEPRV2F : public QDialog {
    Q_OBJECT
public:
    explicit TNEPRV2F(QWidget* parent);
    void ShowRegion(const QImage& region);

private:
    QLabel* Image2;
};

// The print preview: the pages of one job with zoom, page choice, a magnifier, copying a page to
// the clipboard and saving the document as PDF. Accepted means "print".
class TNEPRVF : public QDialog {
    Q_OBJECT
public:
    using PdfWriter = std::function<bool(const QString& path)>;

    TNEPRVF(std::vector<QImage> pages, const PreviewLayout& layout, QWidget* parent);
    ~TNEPRVF() override;

    // Offers saving the document as a PDF file named after the job.
    void SetPdfExport(const QString& title, PdfWriter write);

    QSize ImageSize() const { return imageSize_; }
    int CurrentPage() const { return current_; }
    static constexpr QSize kMagnifierSize{360, 240};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    QToolButton* AddButton(const char* name, const QString& caption, const QString& hint);
    void BackBtnClick();
    void PrintBtnClick();
    void NormalBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void GlassBtnClick();
    void SaveBtnClick();
    void PdfBtnClick();
    void SpinEdit1Change(int value);
    void Image1MouseDown(QPoint at);
    void Image1MouseMove(QPoint at);
    void ShowPageAt(QSize size);
    void MagnifierOff();
    void ShowMagnifier(QPoint at);

    std::vector<QImage> pages_;
    PreviewLayout layout_;
    int current_ = 0;
    QSize imageSize_;
    bool shownOnce_ = false;
    QString title_;
    PdfWriter writePdf_;

    QToolButton* BackBtn;
    QToolButton* PrintBtn;
    QToolButton* NormalBtn;
    QToolButton* UpBtn;
    QToolButton* DownBtn;
    QToolButton* GlassBtn;
    QToolButton* SaveBtn;
    QToolButton* PdfBtn;
    QLineEdit* Edit1;
    QWidget* PagePanel;
    QSpinBox* SpinEdit1;
    QLineEdit* TotalEdit;
    QScrollArea* ScrollBox1;
    PageImage* Image1;
    QPointer<TNEPRV2F> magnifier_;
};

}  // namespace vernoa
