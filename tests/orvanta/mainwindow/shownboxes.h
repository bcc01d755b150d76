#pragma once

#include "custommessagebox.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Keeps every styled message box shown while it lives as "<icon> <text>"
// ("warning", "error", "question" or "information") and answers each with
// its Return code, without showing it.
class ShownBoxes
{
public:
    ShownBoxes()
    {
        CustomMegBox::setShownBoxHook([this](const CustomMegBox::ShownBox &box) {
            boxes << iconName(box.kind) + QLatin1Char(' ') + box.text;
            return box.returnCode;
        });
    }
    ~ShownBoxes() { CustomMegBox::setShownBoxHook({}); }
    ShownBoxes(const ShownBoxes &) = delete;
    ShownBoxes &operator=(const ShownBoxes &) = delete;

    static QString iconName(CustomMegBox::BoxKind kind)
    {
        switch (kind) {
        case CustomMegBox::BoxKind::Warning: return QStringLiteral("warning");
        case CustomMegBox::BoxKind::Critical: return QStringLiteral("error");
        case CustomMegBox::BoxKind::Question: return QStringLiteral("question");
        case CustomMegBox::BoxKind::Information: break;
        }
        return QStringLiteral("information");
    }

    // The icon a shown box carries, told by its picture ("none" when it
    // has none or an unknown one).
    static QString iconOf(const CustomMessageBox *box)
    {
        const QPixmap shown = box->form()->labelIcon->pixmap(Qt::ReturnByValue);
        if (shown.isNull())
            return QStringLiteral("none");
        const QImage image = shown.toImage();
        const char *const names[][2] = {{"warning", "waring"},
                                        {"error", "error"},
                                        {"question", "question"},
                                        {"information", "information"}};
        for (const auto &name : names) {
            const QPixmap picture(QStringLiteral(":/Resource/Images/globalResource/messageBox/%1.png")
                                      .arg(QLatin1String(name[1])));
            if (!picture.isNull() && picture.toImage() == image)
                return QLatin1String(name[0]);
        }
        return QStringLiteral("none");
    }

    QStringList boxes;
};
