/*
 * Builds a small frameless tool window with six alignment buttons, a title and a close button, and
 * turns a click on an alignment button into one signal carrying the alignment type. The
 * constructor lays out the widgets through setupUi(), then fixes the size, renames the widgets,
 * sets the translated texts and connects the clicks. Left-button mouse events go to m_drag,
 * because the window has no title bar to be moved by.
 */
#include "cabinetsalignmentdialog.h"

#include "controlsutil.h"
#include "readfiletostring.h"
#include "shell/tooltabslog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {
// The title row's height of the form.
constexpr int TitleRowHeight = 22;
} // namespace

// Creates the widgets with fixed geometry; only the title row and the button grid use layouts.
// Every pointer of the struct is set here, so nothing else may use the struct before this has run.
void Ui_CabinetsAlignmentDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CabinetsAlignmentDialog"));
    // These limits hold only until the constructor's setFixedSize(m_size), which makes the window
    // 304 by 100.
    dialog->resize(304, 86);
    dialog->setMinimumSize(304, 86);
    dialog->setMaximumSize(321, 86);
    dialog->setStyleSheet(QString());

    layoutWidget = new QWidget(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(10, 6, 291, TitleRowHeight);
    auto *horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Equal expanding spacers on both sides centre the title in the space left of the close
    // button.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lbTitle = new QLabel(layoutWidget);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setMaximumSize(150, 20);
    lbTitle->setMargin(1);
    horizontalLayout->addWidget(lbTitle);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton_close = new QToolButton(layoutWidget);
    toolButton_close->setObjectName(QStringLiteral("toolButton_close"));
    toolButton_close->setFixedSize(30, 20);
    toolButton_close->setStyleSheet(QStringLiteral("background-color:transparent;"));
    toolButton_close->setIconSize(QSize(30, 20));
    horizontalLayout->addWidget(toolButton_close);

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(5, 30, 294, 2);
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(5, 32, 294, 54);
    frame->setFixedSize(294, 54);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto *gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setSpacing(0);
    // The margins leave 294 - 6 - 6 = 282 px for six columns, so 47 px each, with a 34 px button
    // centred in its cell.
    gridLayout_2->setContentsMargins(6, 5, 6, 0);
    auto makeButton = [this, gridLayout_2](const char *name, int column) {
        auto *b = new QPushButton(frame);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(34, 34);
        gridLayout_2->addWidget(b, 0, column);
        return b;
    };
    pushButton_top = makeButton("pushButton_top", 0);
    pushButton_vercenter = makeButton("pushButton_vercenter", 1);
    pushButton_bottom = makeButton("pushButton_bottom", 2);
    pushButton_left = makeButton("pushButton_left", 3);
    pushButton_horcenter = makeButton("pushButton_horcenter", 4);
    pushButton_right = makeButton("pushButton_right", 5);

    // Stacking from the bottom: the title row, the line, the buttons.
    label->raise();
    frame->raise();
    retranslateUi(dialog);
}

// Sets placeholder texts only; updateLanguage() replaces the title later in the constructor. It
// needs the title and all six buttons to exist, so setupUi() calls it last.
void Ui_CabinetsAlignmentDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    lbTitle->setText(QStringLiteral("TextLabel"));
    for (QPushButton *b : {pushButton_top, pushButton_vercenter, pushButton_bottom, pushButton_left,
                           pushButton_horcenter, pushButton_right})
        b->setText(QString());
}

CabinetsAlignmentDialog::CabinetsAlignmentDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_CabinetsAlignmentDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setFixedSize(m_size);
    // The order matters: where two rules are equally specific the later one wins, so the text of
    // ToolTabKit overrides the global sheet.
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")) + ToolTabKit::styleText());

    // The names change before updateLanguage(), because a style rule may select a widget by its
    // object name and so affect the font the title is measured in.
    ui->toolButton_close->setObjectName(QStringLiteral("CloseAlignToolBtn"));
    ui->pushButton_top->setObjectName(QStringLiteral("TopAlignPushBtn"));
    ui->pushButton_vercenter->setObjectName(QStringLiteral("VercenterAlignPushBtn"));
    ui->pushButton_bottom->setObjectName(QStringLiteral("BottomAlignPushBtn"));
    ui->pushButton_left->setObjectName(QStringLiteral("LeftAlignPushBtn"));
    ui->pushButton_horcenter->setObjectName(QStringLiteral("HorcenterAlignPushBtn"));
    ui->pushButton_right->setObjectName(QStringLiteral("RightAlignPushBtn"));
    ui->lbTitle->setObjectName(QStringLiteral("CabinetsAlignmentLabel"));
    // The margin only at the title's sides: its height is that of its row.
    ui->lbTitle->setMargin(0);
    ui->lbTitle->setContentsMargins(1, 0, 1, 0);
    updateLanguage();

    // Connected explicitly: the renamed objects no longer match the slot names.
    connect(ui->pushButton_top, &QPushButton::clicked, this, &CabinetsAlignmentDialog::on_pushButton_top_clicked);
    connect(ui->pushButton_vercenter, &QPushButton::clicked, this,
            &CabinetsAlignmentDialog::on_pushButton_vercenter_clicked);
    connect(ui->pushButton_bottom, &QPushButton::clicked, this, &CabinetsAlignmentDialog::on_pushButton_bottom_clicked);
    connect(ui->pushButton_left, &QPushButton::clicked, this, &CabinetsAlignmentDialog::on_pushButton_left_clicked);
    connect(ui->pushButton_horcenter, &QPushButton::clicked, this,
            &CabinetsAlignmentDialog::on_pushButton_horcenter_clicked);
    connect(ui->pushButton_right, &QPushButton::clicked, this, &CabinetsAlignmentDialog::on_pushButton_right_clicked);
    connect(ui->toolButton_close, &QToolButton::clicked, this, &CabinetsAlignmentDialog::on_toolButton_close_clicked);
}

CabinetsAlignmentDialog::~CabinetsAlignmentDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and are deleted
    // afterwards by the QWidget destructor.
    delete ui;
}

void CabinetsAlignmentDialog::setAligmentEnabled(bool enabled)
{
    for (QPushButton *b : {ui->pushButton_top, ui->pushButton_vercenter, ui->pushButton_bottom, ui->pushButton_left,
                           ui->pushButton_horcenter, ui->pushButton_right})
        b->setEnabled(enabled);
}

// tr() looks the texts up at the moment of the call, so this has to run again after a change of
// translator. The constructor uses it for the first texts too.
void CabinetsAlignmentDialog::updateLanguage()
{
    ui->pushButton_top->setToolTip(tr("顶端对齐"));
    ui->pushButton_vercenter->setToolTip(tr("垂直居中"));
    ui->pushButton_bottom->setToolTip(tr("底端对齐"));
    ui->pushButton_left->setToolTip(tr("左对齐"));
    ui->pushButton_horcenter->setToolTip(tr("水平居中"));
    ui->pushButton_right->setToolTip(tr("右对齐"));
    const QString title = tr("对齐方式");
    ui->lbTitle->setText(title);
    // The title's row is as high as the language's letters need, the
    // letters below the line included, in the font it is drawn in.
    const int room = Controls::textHeightFor(ui->lbTitle, title, TitleRowHeight);
    // Only the height follows the text; the width stays 291 px. The label's maximum of 20 px from
    // setupUi() is replaced too, or it would cut a taller title.
    ui->layoutWidget->resize(ui->layoutWidget->width(), room);
    ui->lbTitle->setMaximumHeight(room);
    ui->toolButton_close->setToolTip(tr("关闭"));
}

// The buttons sit in another order than the enum values: from left to right they report 2, 4, 3,
// 0, 5 and 1. Each slot therefore names its type and does not derive it from the column.
void CabinetsAlignmentDialog::on_pushButton_top_clicked() { emit signals_alignmentType(CabinetAlignTop); }
void CabinetsAlignmentDialog::on_pushButton_vercenter_clicked() { emit signals_alignmentType(CabinetAlignVerCenter); }
void CabinetsAlignmentDialog::on_pushButton_bottom_clicked() { emit signals_alignmentType(CabinetAlignBottom); }
void CabinetsAlignmentDialog::on_pushButton_left_clicked() { emit signals_alignmentType(CabinetAlignLeft); }
void CabinetsAlignmentDialog::on_pushButton_horcenter_clicked() { emit signals_alignmentType(CabinetAlignHorCenter); }
void CabinetsAlignmentDialog::on_pushButton_right_clicked() { emit signals_alignmentType(CabinetAlignRight); }

void CabinetsAlignmentDialog::on_toolButton_close_clicked()
{
    // Set before reject(), so a slot connected to rejected() or finished() already reads
    // isClosed() as true.
    m_closed = true;
    reject();
}

void CabinetsAlignmentDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_drag.press(this, event);
}

void CabinetsAlignmentDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    m_drag.release(event);
}

void CabinetsAlignmentDialog::mouseMoveEvent(QMouseEvent *event)
{
    // A move event has no button() of its own, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    m_drag.move(this, event);
}

// For the 304 by 100 window the fill covers x 1 to 304 and y 1 to 100. The outline runs from 1 to
// 303 and from 1 to 99, and is drawn last because its translucent pen darkens the fill beneath it.
void CabinetsAlignmentDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath fill;
    fill.setFillRule(Qt::WindingFill);
    fill.addRect(1, 1, width() - 1, height() - 1);
    painter.fillPath(fill, QColor(56, 58, 63));
    QPainterPath border;
    border.setFillRule(Qt::WindingFill);
    border.addRect(1, 1, width() - 2, height() - 2);
    painter.setPen(QColor(0, 0, 0, 80));
    painter.drawPath(border);
}
