#pragma once

#include "devicecapabilitycollection.h"
#include "devicerecords.h"
#include "dialogchooser.h"
#include "editedscreens.h"
#include "exportimage.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Model identifiers with capability records: a plain card and one that
// supports rotated cabinets.
constexpr int PlainModel = 0x6101;
constexpr int RotatingModel = 0x1104;

inline bool loadExportCapabilities(const QString &folder)
{
    return EditedScreens::writeCapability(folder, PlainModel, QStringLiteral("KS-1"))
        && EditedScreens::writeCapability(folder, RotatingModel, QStringLiteral("RT-9"))
        && DeviceCapabilityCollection::createInstance(folder);
}

// Hands the screens, devices and relations to the dialog as the main window
// does, in its order.
inline void fillDialog(ExportImage &dialog, const EditedScreens &project, const BackInfoMap &backups = {})
{
    dialog.setLsScreenDataInEditZone(project.screens());
    dialog.setDeviceList(project.devices());
    dialog.setBackInfoMap(backups);
    dialog.setColorTableWidget();
}

// Chooses the folder through the browse button.
inline void chooseFolder(ExportImage &dialog, const QString &folder)
{
    DialogChooser::setFolderHook([folder](QWidget *, const QString &) { return folder; });
    dialog.slot_openFileDialog();
    DialogChooser::setFolderHook({});
}

inline QStringList pngFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The export button, pressed as the user does.
inline void pressExport(ExportImage &dialog)
{
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
}
