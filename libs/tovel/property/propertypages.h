#pragma once

#include <QFrame>

namespace Tovel {

class DeviceSendCardAssociateBase;

// The property, colour, system and audio pages of the property pane.
class BrowsePropertyPriviewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyPriviewWidget(QWidget *parent = nullptr);
    void updateWidgetUI() {}
    void updateLanguage() {}

signals:
    void signal_firmWareUpdate();

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
};

class BrowsePropertyColortWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyColortWidget(QWidget *parent = nullptr);
    void updateWidgetUI() {}
    void updateLanguage() {}

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
};

class BrowsePropertySystemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertySystemWidget(QWidget *parent = nullptr);
    void updateWidgetUI() {}
    void updateLanguage() {}

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
};

class BrowsePropertyAudioWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyAudioWidget(QWidget *parent = nullptr);
    void updateLanguage() {}

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
};

} // namespace Tovel
