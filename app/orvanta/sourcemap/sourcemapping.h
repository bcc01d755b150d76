#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSizeF>
#include <QUuid>

#include <functional>

struct ScreenInfoInDevice;
class DeviceBaseInfo;
class QWidget;
class SystemConfig;
class sourceMapDialog;

// What one source mapping gave the main window.
struct SourceMappingOutcome
{
    bool accepted = false;
    // True when the dialog sent the screens: their records hold the new
    // offsets and `smallest` is the point to store in the card.
    bool offsetsSent = false;
    QPoint smallest;
};

// The main window's source mapping of one sending card: runs the dialog over
// the card's screen records with the background settings of the system
// configuration, and on confirmation stores the confirmed background
// settings back there. Writing the offsets into the card's screen data and
// the point into its parameter record is the caller's.
class SourceMapping
{
public:
    // Runs the dialog modally; tests answer in its place.
    using Runner = std::function<int(sourceMapDialog *dialog)>;

    static SourceMappingOutcome run(QWidget *parent, const QSizeF &source, const QList<ScreenInfoInDevice *> &screens,
                                    const QMap<QUuid, QString> &labels, DeviceBaseInfo *device, SystemConfig *config,
                                    const Runner &runner = Runner());
};
