/*
 * Builds the wiring buttons in a fixed order and joins each click to one of two callbacks. The
 * position of a pattern in the name table serves as object name, picture name and LineConnectType
 * value at once, so the three stay in step. The reversal button follows the patterns and takes no
 * value.
 */
#include "wiringbuttons.h"

#include "cabinetbutton.h"

#include <QIcon>

namespace {

// The leading colon makes this a path into the Qt resources compiled into the program, not a
// folder on disk.
const char kFolder[] = ":/Resource/Image/editTab/CanibetLines/";

} // namespace

void WiringButtons::setPictures(CabinetButton *button, const QString &normalImage, const QString &disabledImage)
{
    // The pattern is the button's icon, so it shows in every state and a
    // button whose picture is missing is seen as empty.
    const QString folder = QLatin1String(kFolder);
    QIcon icon;
    icon.addFile(folder + normalImage, QSize(40, 40), QIcon::Normal);
    // With a disabled picture of its own the icon is not greyed from the normal one by Qt's style.
    icon.addFile(folder + disabledImage, QSize(40, 40), QIcon::Disabled);
    button->setIcon(icon);
    // The 36 pixel icon leaves a 2 pixel rim inside the 40 pixel button, where the background
    // colours show.
    button->setIconSize(QSize(36, 36));
    button->setStyleSheet(QStringLiteral("QToolButton{background:rgb(44,46,52);border:none;}"
                                         "QToolButton:hover{background:rgb(62,62,62);}"
                                         "QToolButton:pressed{background:rgb(26,26,26);}"
                                         "QToolButton:disabled{background:rgb(44,46,52);}"));
}

QList<CabinetButton *> WiringButtons::createConnectLineButtons(QWidget *parent,
                                                               std::function<void(LineConnectType)> onPattern,
                                                               std::function<void()> onReverse)
{
    // The order is binding: the index is cast to LineConnectType, so a click on
    // "RightBottomToLeftTop", index 2, reports LineConnectType(2). Moving a name would change the
    // wiring it stands for.
    static const char *const names[] = {"LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop",
                                        "LeftBottomToRightTop", "TopRightToBottomLeft", "TopLeftToBottomRight",
                                        "BottomLeftToTopRight", "BottomRightToTopLeft"};
    QList<CabinetButton *> buttons;
    for (int pattern = 0; pattern < 8; ++pattern) {
        auto *button = new CabinetButton(parent, CabinetButton::PlainButton);
        const QString name = QString::fromLatin1(names[pattern]);
        button->setObjectName(QStringLiteral("toolButton_") + name);
        button->setFixedSize(40, 40);
        setPictures(button, QStringLiteral("btn_") + name + QStringLiteral("_normalDouble.png"),
                    QStringLiteral("btn_") + name + QStringLiteral("_disableDouble.png"));
        // The callback and the index are captured by value, since both are gone from the stack
        // when the click comes. The button is also the context object, so the connection ends with
        // it.
        QObject::connect(button, &CabinetButton::clicked, button, [onPattern, pattern] {
            if (onPattern)
                onPattern(LineConnectType(pattern));
        });
        buttons.append(button);
    }
    auto *reverse = new CabinetButton(parent, CabinetButton::PlainButton);
    reverse->setObjectName(QStringLiteral("toolButton_ReversalLine"));
    reverse->setFixedSize(40, 40);
    // The reversal's disabled picture is spelled "disabled".
    setPictures(reverse, QStringLiteral("connect_normalDouble.png"), QStringLiteral("connect_disabledDouble.png"));
    QObject::connect(reverse, &CabinetButton::clicked, reverse, [onReverse] {
        if (onReverse)
            onReverse();
    });
    buttons.append(reverse);
    return buttons;
}
