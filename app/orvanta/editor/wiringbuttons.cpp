#include "wiringbuttons.h"

#include "cabinetbutton.h"

QString WiringButtons::styleFor(const QString &normalImage, const QString &disabledImage)
{
    const QString folder = QStringLiteral(":/Resource/Image/editTab/CanibetLines/");
    const QString normal = QStringLiteral("border-image: url(") + folder + normalImage + QStringLiteral(");}");
    return QStringLiteral("QToolButton{background:rgb(44,46,52);") + normal
           + QStringLiteral("QToolButton:hover{background:rgb(62,62,62);") + normal
           + QStringLiteral("QToolButton:pressed{background:rgb(26,26,26);") + normal
           + QStringLiteral("QToolButton:disabled{background:rgb(44,46,52);border-image: url(") + folder
           + disabledImage + QStringLiteral(");}");
}

QList<CabinetButton *> WiringButtons::createConnectLineButtons(QWidget *parent,
                                                               std::function<void(LineConnectType)> onPattern,
                                                               std::function<void()> onReverse)
{
    static const char *const names[] = {"LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop",
                                        "LeftBottomToRightTop", "TopRightToBottomLeft", "TopLeftToBottomRight",
                                        "BottomLeftToTopRight", "BottomRightToTopLeft"};
    QList<CabinetButton *> buttons;
    for (int pattern = 0; pattern < 8; ++pattern) {
        auto *button = new CabinetButton(parent, CabinetButton::PlainButton);
        const QString name = QString::fromLatin1(names[pattern]);
        button->setObjectName(QStringLiteral("toolButton_") + name);
        button->setFixedSize(40, 40);
        button->setStyleSheet(styleFor(QStringLiteral("btn_") + name + QStringLiteral("_normalDouble.png"),
                                       QStringLiteral("btn_") + name + QStringLiteral("_disableDouble.png")));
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
    reverse->setStyleSheet(styleFor(QStringLiteral("connect_normalDouble.png"),
                                    QStringLiteral("connect_disabledDouble.png")));
    QObject::connect(reverse, &CabinetButton::clicked, reverse, [onReverse] {
        if (onReverse)
            onReverse();
    });
    buttons.append(reverse);
    return buttons;
}
