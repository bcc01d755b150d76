/*
 * A frameless dialog that draws its own border and does its own resizing. The constructor stacks a
 * title bar, a content area and a button row in an inner layout, while setLayout and layout deal
 * only with the content area. A mouse press records the grabbed edges and the starting geometry,
 * and moves compute the new geometry from these until release. The default button texts are
 * remembered, so a language change replaces only labels that no one else has set.
 */
#include "baredialog.h"

#include "controlsutil.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace KV {
namespace Widgets {

// Copied by each dialog when it is built, so a change affects only dialogs created afterwards.
QColor BareDialog::m_defaultBackgroundColor = QColor(48, 50, 56);

namespace {
constexpr int Border = 4; // grip width for resizing, inside the frame
}

BareDialog::BareDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::FramelessWindowHint)
    , m_backgroundColor(m_defaultBackgroundColor)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    // Without tracking, move events come only while a button is held, and the resize cursors would
    // not show on hover.
    setMouseTracking(true);
    Controls::placeFramelessWindow(this);

    m_frameLayout = new QVBoxLayout;
    // Leaves a strip that no child covers, so presses there reach the dialog itself and can start
    // a resize.
    m_frameLayout->setContentsMargins(Border, Border, Border, Border);
    m_frameLayout->setSpacing(0);
    // The base version is named on purpose: this class's own setLayout fills m_content, which does
    // not exist yet.
    QDialog::setLayout(m_frameLayout);

    m_titleBar = new TitleBar(this);
    m_frameLayout->addWidget(m_titleBar);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("bareDialogContent"));
    // Stretch 1 gives all extra height to the content; title bar and button row keep theirs.
    m_frameLayout->addWidget(m_content, 1);

    m_buttonRow = new QWidget(this);
    m_buttonRow->setObjectName(QStringLiteral("bareDialogButtons"));
    m_buttonLayout = new QHBoxLayout(m_buttonRow);
    m_buttonLayout->setContentsMargins(12, 8, 12, 12);
    m_buttonLayout->addStretch(1);
    m_okText = tr("确定");
    m_cancelText = tr("取消");
    m_okButton = new QPushButton(m_okText, m_buttonRow);
    m_okButton->setObjectName(QStringLiteral("bareDialogOk"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(m_cancelText, m_buttonRow);
    m_cancelButton->setObjectName(QStringLiteral("bareDialogCancel"));
    m_buttonLayout->addWidget(m_okButton);
    m_buttonLayout->addWidget(m_cancelButton);
    m_frameLayout->addWidget(m_buttonRow);

    // Through the virtual slots, so that subclasses' overrides are the ones called.
    connect(m_okButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

BareDialog::~BareDialog() = default;

namespace {

// A fixed button width set for one language gives way to its text in another.
void fitButtonToText(QPushButton *button)
{
    // Different limits mean the width is not fixed, and the layout sizes the button by itself.
    if (button->minimumWidth() != button->maximumWidth())
        return;
    // Only ever widens: a button fixed at 80 that needs 110 becomes 110, while one that needs 60
    // stays at 80.
    const int needed = Controls::buttonWidthFor(button, button->text());
    if (needed > button->width())
        button->setFixedWidth(needed);
}

} // namespace

void BareDialog::showEvent(QShowEvent *event)
{
    // Done at each show, so buttons that subclasses added directly to the row and texts changed
    // since are covered too.
    for (QPushButton *button : m_buttonRow->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        fitButtonToText(button);
    QDialog::showEvent(event);
}

void BareDialog::setWindowTitle(const QString &title)
{
    m_titleBar->setTitle(title);
    QDialog::setWindowTitle(title);
}

void BareDialog::setLayout(QLayout *layout)
{
    // Setting the same layout again must not delete it.
    if (layout == m_contentLayout)
        return;
    // QWidget does not take a second layout while it has one, so the old one goes first. Its
    // widgets remain children of m_content.
    delete m_content->layout();
    m_contentLayout = layout;
    if (layout)
        m_content->setLayout(layout);
}

QLayout *BareDialog::layout() const
{
    return m_contentLayout;
}

void BareDialog::setOKButtonVisible(bool visible)
{
    m_okButton->setVisible(visible);
}

void BareDialog::setCancelButtonVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
}

void BareDialog::setDialogResizable(bool resizable)
{
    m_resizable = resizable;
    m_titleBar->setResizable(resizable);
}

bool BareDialog::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}

void BareDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter p(this);
    p.fillRect(rect(), m_backgroundColor);
    p.setPen(m_backgroundColor.lighter(150));
    // Qt draws a one-pixel outline one pixel beyond the given width and height, so without the -1
    // the right and bottom lines would fall outside the dialog.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Returns the edges under a point, two of them in a corner. At a width of 400 the left grip is x 0
// to 3 and the right one 396 to 399. A fixed-size or maximized dialog has none.
Qt::Edges BareDialog::edgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (!m_resizable || isMaximized())
        return edges;
    if (pos.x() < Border)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - Border)
        edges |= Qt::RightEdge;
    if (pos.y() < Border)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - Border)
        edges |= Qt::BottomEdge;
    return edges;
}

void BareDialog::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears the edges, so only a left press on the border can start a resize.
    m_resizeEdges = event->button() == Qt::LeftButton ? edgesAt(event->pos()) : Qt::Edges();
    m_pressGlobal = event->globalPos();
    m_pressGeometry = geometry();
    QDialog::mousePressEvent(event);
}

void BareDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizeEdges && (event->buttons() & Qt::LeftButton)) {
        // Measured from the press rather than from the last move, so steps cut off by a size limit
        // do not add up.
        const QPoint delta = event->globalPos() - m_pressGlobal;
        QRect g = m_pressGeometry;
        // The limit stops the left edge at the minimum width; otherwise the dialog would be pushed
        // to the right. With left 100, right 499 and minimum 200, a drag of 300 gives 299 rather
        // than 400.
        if (m_resizeEdges & Qt::LeftEdge)
            g.setLeft(qMin(g.left() + delta.x(), g.right() - minimumWidth()));
        // No limit is needed here: setGeometry keeps the minimum size and the top-left corner
        // stays put.
        if (m_resizeEdges & Qt::RightEdge)
            g.setRight(g.right() + delta.x());
        if (m_resizeEdges & Qt::TopEdge)
            g.setTop(qMin(g.top() + delta.y(), g.bottom() - minimumHeight()));
        if (m_resizeEdges & Qt::BottomEdge)
            g.setBottom(g.bottom() + delta.y());
        setGeometry(g);
    } else {
        const Qt::Edges edges = edgesAt(event->pos());
        // Corners are tested before single edges, since a corner also satisfies the single-edge
        // tests below.
        if ((edges & (Qt::LeftEdge | Qt::TopEdge)) == (Qt::LeftEdge | Qt::TopEdge)
            || (edges & (Qt::RightEdge | Qt::BottomEdge)) == (Qt::RightEdge | Qt::BottomEdge))
            setCursor(Qt::SizeFDiagCursor);
        else if (edges & (Qt::LeftEdge | Qt::RightEdge) && edges & (Qt::TopEdge | Qt::BottomEdge))
            setCursor(Qt::SizeBDiagCursor);
        else if (edges & (Qt::LeftEdge | Qt::RightEdge))
            setCursor(Qt::SizeHorCursor);
        else if (edges & (Qt::TopEdge | Qt::BottomEdge))
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
    }
    QDialog::mouseMoveEvent(event);
}

void BareDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_resizeEdges = Qt::Edges();
    QDialog::mouseReleaseEvent(event);
}

void BareDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_titleBar->setMaximized(isMaximized());
    else if (event->type() == QEvent::LanguageChange) {
        // A label a subclass gave a button is the subclass's to translate;
        // the event may come after its own update.
        if (m_okButton->text() == m_okText) {
            // The remembered text changes together with the button's; otherwise the next language
            // change would take the label for a subclass's own.
            m_okText = tr("确定");
            m_okButton->setText(m_okText);
        }
        if (m_cancelButton->text() == m_cancelText) {
            m_cancelText = tr("取消");
            m_cancelButton->setText(m_cancelText);
        }
    }
    QDialog::changeEvent(event);
}

} // namespace Widgets
} // namespace KV
