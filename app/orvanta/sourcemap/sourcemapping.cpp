/*
 * Runs the mapping dialog from start to finish: fills it, waits for it to close and returns what
 * was confirmed. Results arrive through signals while the dialog is running, and background
 * settings go straight into the configuration.
 */
#include "sourcemapping.h"

#include "sourcemapdialog.h"
#include "systemconfig.h"

SourceMappingOutcome SourceMapping::run(QWidget *parent, const QSizeF &source,
                                        const QList<ScreenInfoInDevice *> &screens, const QMap<QUuid, QString> &labels,
                                        DeviceBaseInfo *device, SystemConfig *config, const Runner &runner)
{
    SourceMappingOutcome outcome;
    sourceMapDialog dialog(parent, source.width(), source.height());
    dialog.setItemInScreenIndex(labels);
    dialog.setLsRectItem(screens);
    dialog.setCurrentDevice(device);
    // The type comes last because setting it applies the colour and path already stored. Without a
    // configuration the dialog keeps its defaults.
    if (config) {
        dialog.setBackgroundGridColor(config->getSourceMapBackgroundGridColor());
        dialog.setBackgroundImagePath(config->getSourceMapBackgroundImagePath());
        dialog.setBackgroundType(config->getSourceMapBackgroundType());
    }
    // Captures the outcome by reference, which holds because the dialog ends with this function.
    // Without screens offsetsSent is left untouched.
    QObject::connect(&dialog, &sourceMapDialog::sendData, &dialog,
                     [&outcome](const QList<ScreenInfoInDevice *> &, const QPoint &smallest) {
                         outcome.offsetsSent = true;
                         outcome.smallest = smallest;
                     });
    QObject::connect(&dialog, &sourceMapDialog::signals_backgroundParaChanged, &dialog,
                     [config](int type, const QColor &color, const QString &path) {
                         if (!config)
                             return;
                         config->setSourceMapBackgroundType(type);
                         config->setSourceMapBackgroundGridColor(color);
                         config->setSourceMapBackgroundImagePath(path);
                     });
    // A given runner replaces exec, and its return value is read as the dialog's result code.
    const int result = runner ? runner(&dialog) : dialog.exec();
    outcome.accepted = result == QDialog::Accepted;
    return outcome;
}
