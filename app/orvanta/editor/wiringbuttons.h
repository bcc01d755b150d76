#pragma once

#include "editortypes.h"

#include <QList>

#include <functional>

class CabinetButton;
class QWidget;

// The nine wiring buttons of the edit page: the eight patterns in their
// order (0 to 7), then the chain reversal. The main window adds them to its
// edit page (EditToolWidget::addControlBoardLinesWidget) and passes the
// pattern to the current screen view (SceneView::setConnectLineType).
namespace WiringButtons {
QList<CabinetButton *> createConnectLineButtons(QWidget *parent, std::function<void(LineConnectType)> onPattern,
                                                std::function<void()> onReverse);
// Gives one button its pictures (names in the wiring picture folder) and
// its backgrounds.
void setPictures(CabinetButton *button, const QString &normalImage, const QString &disabledImage);
} // namespace WiringButtons
