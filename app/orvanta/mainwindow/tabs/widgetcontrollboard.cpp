#include "widgetcontrollboard.h"

#include "buttongroupex.h"
#include "cabinetbutton.h"
#include "controlsutil.h"
#include "pushbuttonwithimgex.h"
#include "shell/tooltabslog.h"
#include "widgetboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

WidgetControllBoard::WidgetControllBoard(QWidget *parent) : QWidget(parent)
{
    m_strip = new ButtonGroupEx(this);
    m_strip->setFixedSize(230, 70);
    m_strip->setMouseTracking(true);
    connect(m_strip, &ButtonGroupEx::notifyShpeWidgetHide, this, &WidgetControllBoard::on_notifyShpeWidgetHide);
    connect(m_strip, &ButtonGroupEx::signal_addCabinetsClicked, this, &WidgetControllBoard::on_addCabietsClicked);
    connect(m_strip, &ButtonGroupEx::signal_addRowCabinetsClicked, this,
            &WidgetControllBoard::slot_addRowCabietsClicked);

    m_gridContent = new ShapeWidgetContent(this);
    m_gridContent->setColumn(3);
    connect(m_gridContent, &ShapeWidgetContent::sigClickedIndex, this, &WidgetControllBoard::on_itemClicked);
    m_board = new WidgetBoard(this);
    m_board->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    Controls::placeFramelessWindow(m_board);
    m_board->hide();
    connect(m_board, &WidgetBoard::sigClickedDropDownBtn, this, &WidgetControllBoard::on_clickDropDownBtn);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setInterval(300);
    m_armed = true;
    connect(m_hideTimer, &QTimer::timeout, this, &WidgetControllBoard::slot_timeout);

    m_board->dropDownBtn()->installEventFilter(this);
    m_strip->installEventFilter(this);
    installEventFilter(this);
    setMouseTracking(true);
}

WidgetControllBoard::~WidgetControllBoard()
{
    // The filters go first, so that no event reaches a half-destroyed palette.
    m_board->dropDownBtn()->removeEventFilter(this);
    m_strip->removeEventFilter(this);
    removeEventFilter(this);
    qDeleteAll(m_copies);
    m_copies.clear();
    delete m_gridContent;
    delete m_stripContent;
    delete m_board;
    delete m_strip;
}

void WidgetControllBoard::setLsWidget(const QList<QWidget *> &widgets)
{
    m_sources = widgets;
    auto *content = new WidgetContent(this);
    connect(content, &WidgetContent::notifyShpeWidgetHide, this, &WidgetControllBoard::on_notifyShpeWidgetHide);
    content->setLsWidget(m_sources);
    m_stripContent = content;
    m_strip->addWidget(content);
    createWidgetBoardList();
    m_board->setFixedSize(m_gridContent->width() + 10, m_boardHeight);
}

void WidgetControllBoard::createWidgetBoardList()
{
    for (QWidget *source : qAsConst(m_sources)) {
        if (!source)
            continue;
        QWidget *copy = nullptr;
        auto *cabinet = qobject_cast<CabinetButton *>(source);
        auto *image = qobject_cast<PushButtonWithImgEx *>(source);
        if (m_copyAsCabinet && cabinet) {
            CabinetButton *c = nullptr;
            if (m_isAddCabient) {
                c = new CabinetButton(this, CabinetButton::CabinetTypeButton);
                c->setStyleSheet(source->styleSheet());
                c->setCabinetSize(cabinet->cabinetWidth(), cabinet->cabinetHeight());
            } else {
                c = new CabinetButton(nullptr, CabinetButton::PlainButton);
                c->setStyleSheet(source->styleSheet());
            }
            c->setFixedSize(source->width(), source->height());
            c->setToolTip(source->toolTip());
            copy = c;
        } else if (!m_copyAsCabinet && image) {
            auto *b = new PushButtonWithImgEx(image->strNormalPath(), image->strPressPath());
            b->setFixedSize(source->width(), source->height());
            b->setToolTip(source->toolTip());
            b->setText(image->text());
            copy = b;
        } else {
            // Never use a widget as the other kind: a plain stand-in keeps
            // the copy indexes equal to the source indexes.
            auto *b = new QToolButton;
            b->setFixedSize(source->width(), source->height());
            b->setToolTip(source->toolTip());
            copy = b;
        }
        m_copies.append(copy);
    }
    m_gridContent->setLsWidget(m_copies);
    m_board->addWidget(m_gridContent);
}

void WidgetControllBoard::removeAllWidget()
{
    m_sources.clear();
    delete m_stripContent;
    m_stripContent = nullptr;
    qDeleteAll(m_copies);
    m_copies.clear();
    m_strip->setScrollBtnIsVisble(false);
}

void WidgetControllBoard::addWidgetContent(WidgetInfo *info)
{
    if (!info)
        return;
    auto *button = new PushButtonWithImgEx(info->normalImage, info->pressedImage);
    button->setFixedSize(40, 40);
    button->setToolTip(info->toolTip);
    m_sources.append(button);
    setLsWidget(m_sources);
    m_copyAsCabinet = false;
}

void WidgetControllBoard::setWidgetIsEnabled(bool enabled)
{
    m_enabled = enabled;
    m_strip->setFrameIsEnabled(enabled);
}

void WidgetControllBoard::setDropButtonVisible(bool visible)
{
    m_board->setVisible(visible);
    m_board->setDropButoonVisible(visible);
    m_board->setShapeWidgetVisible(visible);
}

void WidgetControllBoard::setButtonGroupExLabelText(const QString &text)
{
    if (m_strip)
        m_strip->setLabelText(text);
}

void WidgetControllBoard::setAddButtonTooltip(const QString &tip)
{
    if (m_strip)
        m_strip->setAddButtonToolTip(tip);
}

void WidgetControllBoard::setAddRowCabinetTooTip(const QString &tip)
{
    if (m_strip)
        m_strip->setAddRowCabincateBtnToolTip(tip);
}

void WidgetControllBoard::setButtonGroupExAddCabnicate(bool visible)
{
    if (m_strip)
        m_strip->setAddBtnVisible(visible);
}

void WidgetControllBoard::setButtonGroupExAddRowCabnicate(bool visible)
{
    if (m_strip)
        m_strip->setAddRowCabincateBtnVisible(visible);
}

void WidgetControllBoard::hideBoard()
{
    m_board->hide();
    m_board->setDropButoonVisible(false);
}

void WidgetControllBoard::CalculatePos()
{
    const int gw = m_strip->width();
    const int gh = m_strip->height();
    const QPoint stripPos = m_hasStripPosForTesting ? m_stripPosForTesting : m_strip->mapToGlobal(QPoint(0, 0));
    const int px = stripPos.x();
    const int py = stripPos.y();
    const int dw = m_board->dropDownBtnWidth();
    const int bw = m_board->width();
    int sw = m_screenWidthForTesting;
    if (sw < 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        sw = screen ? screen->geometry().width() : 0;
    }
    const int tw = m_board->triggleBtnWidth();

    int xa = 0;
    int xb = 0;
    if (px < 0) {
        if (px + gw < dw) {
            hideBoard();
            return;
        }
        xa = (px + gw - dw) / 2;
        xb = 0;
    } else if (px + gw <= sw) {
        xa = px + (gw - dw) / 2;
        xb = px + (gw - bw) / 2;
    } else {
        if (sw - px - dw < 0) {
            hideBoard();
            return;
        }
        xa = px + (sw - px - dw) / 2;
        xb = sw - bw;
    }
    if (!m_enabled) {
        hideBoard();
        return;
    }

    m_board->show();
    m_board->setDropButoonVisible(true);
    m_board->setFixedSize(m_board->width(), m_board->dropDownBtnHeight());
    m_board->setDropDownBtnPos(QPoint(xa - xb, 0));
    m_board->setTriggleBtnPos(QPoint((dw - tw) / 2 + xa - xb, 0));
    m_board->move(xb, py + gh);
}

bool WidgetControllBoard::checkMouseInRect(QMouseEvent *event, const QRect &rect)
{
    const QPoint point = mapToGlobal(event->pos());
    const QPoint topLeft = mapToGlobal(rect.topLeft());
    const QPoint bottomRight = mapToGlobal(QPoint(rect.right(), rect.bottom() + 54));
    qCDebug(lcToolTabs) << "1" << point;
    qCDebug(lcToolTabs) << "2" << topLeft;
    qCDebug(lcToolTabs) << "3" << bottomRight;
    return point.x() >= topLeft.x() && point.x() <= bottomRight.x() && point.y() >= topLeft.y()
           && point.y() <= bottomRight.y();
}

bool WidgetControllBoard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_board->dropDownBtn()) {
        if (type == QEvent::Leave) {
            m_armed = true;
            m_hideTimer->start();
        } else if (type == QEvent::Enter) {
            m_armed = false;
        }
    } else if (watched == this) {
        if (type == QEvent::Enter) {
            if (m_strip->isWidthBigThanScrollWidth())
                CalculatePos();
        } else if (type == QEvent::Leave) {
            m_armed = true;
            m_hideTimer->start();
        } else if (type == QEvent::FocusOut) {
            qCDebug(lcToolTabs) << "out";
            hideBoard();
            m_board->setShapeWidgetVisible(false);
        }
    }
    return false;
}

void WidgetControllBoard::on_itemClicked(int index)
{
    emit signal_itemClicked(index);
    m_armed = true;
    m_hideTimer->start();
}

void WidgetControllBoard::on_addCabietsClicked()
{
    emit signal_addCabietsClicked();
}

void WidgetControllBoard::slot_addRowCabietsClicked()
{
    emit signal_addRowCabietsClicked();
}

void WidgetControllBoard::on_notifyShpeWidgetHide()
{
    if (!m_strip->isWidthBigThanScrollWidth())
        return;
    m_board->hide();
    m_board->setShapeWidgetVisible(false);
    m_board->setDropButoonVisible(false);
}

void WidgetControllBoard::on_clickDropDownBtn(bool shapeWidgetVisible)
{
    m_board->show();
    m_board->setShapeWidgetVisible(shapeWidgetVisible);
}

void WidgetControllBoard::slot_timeout()
{
    if (!m_armed)
        return;
    if (!m_board->shapeWidgetVisible())
        hideBoard();
    m_hideTimer->stop();
}
