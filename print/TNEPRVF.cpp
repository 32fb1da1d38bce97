/*
 * A preview dialog for pages already drawn as images. It shows one page at a chosen size, steps
 * that size up and down, switches pages with a spin box, magnifies a region in a separate tool
 * window, copies the page to the clipboard, and can export PDF through a callback. TNEPRVF owns
 * the page images and the PreviewLayout. imageSize_ is the displayed size and current_ the page
 * index, and every change of view goes through ShowPageAt. PageImage forwards mouse presses and
 * moves as signals; TNEPRVF maps them to page pixels with MagnifierOrigin and shows that region in
 * a TNEPRV2F. Accept means print and reject means back.
 */
#include "print/TNEPRVF.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/FileDialogs.h"
#include "app/Messages.h"

namespace vernoa {

namespace {

constexpr int kPreviewDpi = 120;
// At 120 dpi the portrait page is 944 x 1356. Portrait() shows it at half size (472 x 678) and
// steps by a quarter (236 x 339).
constexpr QSize kPortraitPage(944, 1356);
constexpr int kPercent = 100;

// Maps a position on the displayed image to page pixels, centres the magnifier on it and clamps
// the result inside the page. With at 100, image 472, page 944 and magnifier 300: the centre is
// 200, the origin 50, and the clamp range is [0, 644]. A zero image size gives a centre of 0, and
// a page narrower than the magnifier clamps the origin to 0.
int ClampedOrigin(int at, int image, int page, int magnifier) {
    const int centre = image > 0 ? at * page / image : 0;
    return std::clamp(centre - magnifier / 2, 0, std::max(0, page - magnifier));
}

QString ZoomText(QSize image, QSize page) {
    // The zoom is the displayed width as a whole percentage of the page width: 472 of 944 shows
    // "50％".
    return QString::number(image.width() * kPercent / page.width()) + "％";
}

}  // namespace

PreviewLayout PreviewLayout::Portrait() {
    return {kPortraitPage, kPreviewDpi, kPortraitPage / 2, kPortraitPage / 4};
}

PreviewLayout PreviewLayout::Landscape() {
    // Landscape is the portrait page transposed, with the same halving and quartering.
    const QSize page = kPortraitPage.transposed();
    return {page, kPreviewDpi, page / 2, page / 4};
}

QPoint MagnifierOrigin(QPoint at, QSize image, QSize page, QSize magnifier) {
    return {ClampedOrigin(at.x(), image.width(), page.width(), magnifier.width()),
            ClampedOrigin(at.y(), image.height(), page.height(), magnifier.height())};
}

PageImage::PageImage(QWidget* parent) : QLabel(parent) {
    setObjectName("Image1");
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PageImage::mousePressEvent(QMouseEvent* event) {
    // The position is relative to the label, which is the displayed image's top-left corner.
    emit Pressed(event->position().toPoint());
}
void PageImage::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(event->position().toPoint());
}

// Qt::Tool makes the magnifier a separate tool window owned by the preview.
TNEPRV2F::TNEPRV2F(QWidget* parent) : QDialog(parent, Qt::Tool), Image2(new QLabel(this)) {
    setObjectName("TNEPRV2F");
    setWindowTitle("拡大表示");
    Image2->setObjectName("Image2");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image2);
}

void TNEPRV2F::ShowRegion(const QImage& region) {
    Image2->setPixmap(QPixmap::fromImage(region));
    // Fixing the label to the region's size lets adjustSize fit the window to it. The region is
    // smaller near page edges.
    Image2->setFixedSize(region.size());
    adjustSize();
    show();
}

TNEPRVF::TNEPRVF(std::vector<QImage> pages, const PreviewLayout& layout, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), layout_(layout), imageSize_(layout.display) {
    setObjectName("TNEPRVF");
    setWindowTitle("印刷プレビュー");
    BuildControls();
    ShowPageAt(imageSize_);
    resize(760, 720);
}

TNEPRVF::~TNEPRVF() = default;

QToolButton* TNEPRVF::AddButton(const char* name, const QString& caption, const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons take no focus, so function keys always reach the dialog's keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TNEPRVF::BuildControls() {
    BackBtn = AddButton("BackBtn", "戻る(F1)", "戻る(F1)");
    PrintBtn = AddButton("PrintBtn", "印刷(F3)", "印刷(F3)");
    NormalBtn = AddButton("NormalBtn", "実寸", "実寸表示(F6)");
    UpBtn = AddButton("UpBtn", "拡大", "拡大(F7)");
    DownBtn = AddButton("DownBtn", "縮小", "縮小(F8)");
    GlassBtn = AddButton("GlassBtn", "部分拡大", "一部を拡大表示(F9)");
    GlassBtn->setCheckable(true);
    SaveBtn = AddButton("SaveBtn", "コピー", "画像をﾌｧｲﾙに保存");
    PdfBtn = AddButton("PdfBtn", "PDF保存", "PDFファイルに保存");
    // The PDF button stays hidden until SetPdfExport supplies a writer.
    PdfBtn->setVisible(false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setToolTip("表示ｻｲｽﾞ");
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setFixedWidth(64);
    Edit1->setText(ZoomText(imageSize_, layout_.page));

    PagePanel = new QWidget(this);
    PagePanel->setObjectName("PagePanel");
    SpinEdit1 = new QSpinBox(PagePanel);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setToolTip("現在の表示ﾍﾟｰｼﾞ（↑と↓で増減）");
    TotalEdit = new QLineEdit(PagePanel);
    TotalEdit->setObjectName("TotalEdit");
    TotalEdit->setToolTip("総ﾍﾟｰｼﾞ数");
    TotalEdit->setReadOnly(true);
    TotalEdit->setFixedWidth(48);
    auto* label1 = new QLabel("／", PagePanel);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel("P.", PagePanel);
    label2->setObjectName("Label2");
    auto* pageRow = new QHBoxLayout(PagePanel);
    pageRow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, label1, TotalEdit, label2}) {
        pageRow->addWidget(w);
    }

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BackBtn, PrintBtn, NormalBtn, UpBtn, DownBtn,
                                                      GlassBtn, SaveBtn, PdfBtn, Edit1}) {
        bar->addWidget(w);
    }
    bar->addSpacing(16);
    bar->addWidget(PagePanel);
    bar->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    Image1 = new PageImage(ScrollBox1);
    ScrollBox1->setWidget(Image1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(ScrollBox1, 1);

    connect(BackBtn, &QToolButton::clicked, this, &TNEPRVF::BackBtnClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TNEPRVF::PrintBtnClick);
    connect(NormalBtn, &QToolButton::clicked, this, &TNEPRVF::NormalBtnClick);
    connect(UpBtn, &QToolButton::clicked, this, &TNEPRVF::UpBtnClick);
    connect(DownBtn, &QToolButton::clicked, this, &TNEPRVF::DownBtnClick);
    connect(GlassBtn, &QToolButton::clicked, this, &TNEPRVF::GlassBtnClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TNEPRVF::SaveBtnClick);
    connect(PdfBtn, &QToolButton::clicked, this, &TNEPRVF::PdfBtnClick);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TNEPRVF::SpinEdit1Change);
    connect(Image1, &PageImage::Pressed, this, &TNEPRVF::Image1MouseDown);
    connect(Image1, &PageImage::Moved, this, &TNEPRVF::Image1MouseMove);
}

void TNEPRVF::SetPdfExport(const QString& title, PdfWriter write) {
    title_ = title;
    writePdf_ = std::move(write);
    // An empty writer keeps the button hidden.
    PdfBtn->setVisible(static_cast<bool>(writePdf_));
}

void TNEPRVF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // exec can run several times in RunPrintJob's loop, so the page controls are set up only on
    // the first show.
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    const int count = static_cast<int>(pages_.size());
    // With fewer than two pages there is nothing to switch between, so the page panel is hidden
    // and disabled.
    if (count < 2) {
        PagePanel->setVisible(false);
        PagePanel->setEnabled(false);
        return;
    }
    SpinEdit1->setRange(1, count);
    SpinEdit1->setValue(1);
    TotalEdit->setText(QString::number(count));
}

void TNEPRVF::done(int result) {
    // The magnifier window is closed whenever the dialog finishes, whether by accept or reject.
    if (magnifier_ != nullptr) {
        magnifier_->close();
    }
    QDialog::done(result);
}

void TNEPRVF::keyPressEvent(QKeyEvent* event) {
    // F10 saves to the clipboard, though the button's hint does not show the key.
    static const std::pair<int, QToolButton * TNEPRVF::*> keys[] = {
        {Qt::Key_F1, &TNEPRVF::BackBtn},   {Qt::Key_F3, &TNEPRVF::PrintBtn},
        {Qt::Key_F6, &TNEPRVF::NormalBtn}, {Qt::Key_F7, &TNEPRVF::UpBtn},
        {Qt::Key_F8, &TNEPRVF::DownBtn},   {Qt::Key_F9, &TNEPRVF::GlassBtn},
        {Qt::Key_F10, &TNEPRVF::SaveBtn},
    };
    // Return and Enter are swallowed so they never reach QDialog's handling. Escape falls through
    // and rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        return;
    }
    for (const auto& [key, button] : keys) {
        // A key only counts without modifiers. A matching key on a disabled button is still
        // consumed.
        if (event->key() == key && event->modifiers() == Qt::NoModifier) {
            if ((this->*button)->isEnabled()) {
                (this->*button)->click();
            }
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TNEPRVF::ShowPageAt(QSize size) {
    imageSize_ = size;
    const QImage& page = pages_.at(current_);
    Image1->setPixmap(
        QPixmap::fromImage(page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Image1->resize(size);
}

void TNEPRVF::BackBtnClick() {
    reject();
}
void TNEPRVF::PrintBtnClick() {
    accept();
}

void TNEPRVF::MagnifierOff() {
    GlassBtn->setChecked(false);
    // setChecked does not emit clicked, so the handler is called by hand to drop the cursor and
    // close the magnifier.
    GlassBtnClick();
}

void TNEPRVF::NormalBtnClick() {
    // Actual size is the page's own pixel size, 100%. There the magnifier is disabled along with
    // zooming in.
    ShowPageAt(layout_.page);
    Edit1->setText(ZoomText(imageSize_, layout_.page));
    MagnifierOff();
    UpBtn->setEnabled(false);
    GlassBtn->setEnabled(false);
    DownBtn->setEnabled(true);
}

void TNEPRVF::UpBtnClick() {
    ShowPageAt(imageSize_ + layout_.step);
    Edit1->setText(ZoomText(imageSize_, layout_.page));
    // Growth stops once the displayed width reaches the page width. For portrait: 472, then 708,
    // then 944, where zooming in and the magnifier are disabled.
    if (imageSize_.width() >= layout_.page.width()) {
        MagnifierOff();
        UpBtn->setEnabled(false);
        GlassBtn->setEnabled(false);
    }
    DownBtn->setEnabled(true);
}

void TNEPRVF::DownBtnClick() {
    ShowPageAt(imageSize_ - layout_.step);
    Edit1->setText(ZoomText(imageSize_, layout_.page));
    // Shrinking stops when one more step would reach zero, for example at width 236 with a step of
    // 236.
    if (layout_.step.width() >= imageSize_.width()) {
        DownBtn->setEnabled(false);
    }
    UpBtn->setEnabled(true);
    GlassBtn->setEnabled(true);
}

void TNEPRVF::GlassBtnClick() {
    if (GlassBtn->isChecked()) {
        Image1->setCursor(Qt::CrossCursor);
        return;
    }
    Image1->unsetCursor();
    if (magnifier_ != nullptr) {
        magnifier_->close();
    }
}

void TNEPRVF::SpinEdit1Change(int value) {
    // The clamp maps the spin box's 1-based value onto a valid page index.
    current_ = std::clamp(value - 1, 0, static_cast<int>(pages_.size()) - 1);
    // The new page is shown at the current zoom.
    ShowPageAt(imageSize_);
}

void TNEPRVF::SaveBtnClick() {
    // current_ is synced with the spin box first. The page is copied at full resolution, not at
    // the displayed size.
    SpinEdit1Change(SpinEdit1->value());
    QApplication::clipboard()->setImage(pages_.at(current_));
    Messages::Inform(this, "貼り付け完了！！");
}

void TNEPRVF::PdfBtnClick() {
    // The suggested file name is the job title with ".pdf".
    QFileDialog dialog(this, title_, title_ + ".pdf", "PDF (*.pdf)");
    dialog.setObjectName("PdfSaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    UseJapaneseFileDetails(dialog);
    // A cancelled dialog or an empty selection returns without writing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    // If the writer fails, the user is warned with the path; otherwise the dialog stays silent.
    if (!writePdf_(path)) {
        Messages::Warn(this, "PDFファイル「" + path + "」に保存できませんでした。");
    }
}

void TNEPRVF::ShowMagnifier(QPoint at) {
    const QImage& page = pages_.at(current_);
    // The origin is in page pixels, because the magnifier shows the page at full resolution.
    const QPoint origin = MagnifierOrigin(at, imageSize_, page.size(), kMagnifierSize);
    // Intersecting with the page keeps the copy inside the image.
    const QRect region = QRect(origin, kMagnifierSize) & page.rect();
    if (magnifier_ == nullptr) {
        // The magnifier is created on first use and owned by the dialog. It is reused afterwards.
        magnifier_ = new TNEPRV2F(this);
    }
    magnifier_->ShowRegion(page.copy(region));
}

void TNEPRVF::Image1MouseDown(QPoint at) {
    if (GlassBtn->isChecked()) {
        ShowMagnifier(at);
    }
}

void TNEPRVF::Image1MouseMove(QPoint at) {
    // Moving the mouse only updates a magnifier that a press has already shown.
    if (GlassBtn->isChecked() && magnifier_ != nullptr && magnifier_->isVisible()) {
        ShowMagnifier(at);
    }
}

}  // namespace vernoa
