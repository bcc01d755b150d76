<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Als Hauptgerät festlegen</translation>
    </message>
</context>
<context>
    <name>CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Zustand der Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Zustand der Überwachungskarte</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redundanz der Empfangskarte aktiv</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Empfangskarte normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Überwachungskarte normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Überwachungskarte gestört</translation>
    </message>
</context>
<context>
    <name>CabinetsItemToolTipWidget</name>
    <message>
        <source>连接：</source>
        <translation>Verbindung: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Feuchte: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Spannung: </translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Lüfter: </translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Netzteil: </translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Tür: </translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Rauch: </translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Flachkabel: </translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doppelklick für Details</translation>
    </message>
</context>
<context>
    <name>FanMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Lüfterüberwachung</translation>
    </message>
</context>
<context>
    <name>LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Modulprüfung</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Verbindung: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Feuchte: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Spannung: </translation>
    </message>
</context>
<context>
    <name>PowerMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Netzteilüberwachung</translation>
    </message>
</context>
<context>
    <name>PowerScannerCardWidget</name>
    <message>
        <source>第一路</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Netzteilüberwachung der Empfangskarte</translation>
    </message>
</context>
<context>
    <name>ScreenMonitorWidget</name>
    <message>
        <source>连接状态统计</source>
        <translation>Verbindungsstatistik</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Temperaturstatistik</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Feuchtestatistik</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Spannungsstatistik</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Lüfterstatistik</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Netzteilstatistik</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Gehäusetürstatistik</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Rauchstatistik</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Flachkabelstatistik</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>ScrollWidgetContent</name>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Gehäusetür</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. Empfangskarte</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Hub-Temperatur</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Modultemperatur</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Hub-Feuchte</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Feuchte Überwachungskarte</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Mittlere Feuchte</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Modulfeuchte</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Spannung der Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Spg. Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Modulspannung</translation>
    </message>
</context>
<context>
    <name>WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Gruppe 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Gruppe 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Gruppe 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Gruppe 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Gruppe 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Gruppe 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Gruppe 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Gruppe 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Gruppe 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Gruppe 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Gruppe 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Gruppe 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Gruppe 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Gruppe 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Flachkabelprüfung</translation>
    </message>
</context>
<context>
    <name>FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>pro Umdrehung</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Empfangskarten wählen!</translation>
    </message>
</context>
<context>
    <name>FanConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Lüfterkonfiguration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HumidityConfigDialog</name>
    <message>
        <source>监控卡湿度</source>
        <translation>Feuchte Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Modulfeuchte</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Hub-Feuchte</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Feuchtekonfiguration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MonitorCardConfigDialog</name>
    <message>
        <source>监控卡配置</source>
        <translation>Konfiguration der Überwachungskarte</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Überwachungskarte verbunden</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Empfangskarten wählen!</translation>
    </message>
</context>
<context>
    <name>MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Bitfehlerrate</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Gehäusetür</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Flachkabel</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Grundinformationen</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Bildschirmkonfiguration</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Aktualisierungsintervall:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Wiederholungen:</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Redundanzstatus</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Status der Eingangsquelle</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Zustand der Überwachungskarte</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Hub-Status</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Modulstatus</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Fehlererkennung</translation>
    </message>
    <message>
        <source>个</source>
        <translation>Stk.</translation>
    </message>
</context>
<context>
    <name>MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Konfiguration der Eingangsquelle</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Quelle </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>hat eine falsche Eingangsquelle!</translation>
    </message>
</context>
<context>
    <name>MonitorTemperature</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡温度</source>
        <translation>Temperatur der Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Modultemperatur</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
</context>
<context>
    <name>PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Netzteil der Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Netzteil der Überwachungskarte</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Netzteilkanäle</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Empfangskarten wählen!</translation>
    </message>
</context>
<context>
    <name>PowerConfigDialog</name>
    <message>
        <source>电源配置</source>
        <translation>Netzteilkonfiguration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>TemperatureConfigDialog</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. Empfangskarte</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Modultemperatur</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Hub-Temperatur</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>温度配置</source>
        <translation>Temperaturkonfiguration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VoltageConfigDialog</name>
    <message>
        <source>接收卡电压</source>
        <translation>Spannung der Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Spg. Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Modulspannung</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Hub-Spannung</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Spannungskonfiguration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundanz aktiv</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Kein Signal an der Quelle</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Klicken für Details</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Eingangsquelle</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Messungen:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Fehlerraten werden aktualisiert...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Aktualisieren der Fehlerraten fehlgeschlagen! Die Geräte enthalten keinen Bildschirm: Senden Sie zuerst einen Bildschirm, dann aktualisieren Sie.</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Fehlerraten aktualisiert!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Aktualisieren der Fehlerraten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Aktualisieren der Fehlerraten fehlgeschlagen! Einige Empfangskarten haben nicht geantwortet; prüfen Sie ihre Verbindungen und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Fehlerrate</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Fehler (pro Sekunde)</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitor</name>
    <message>
        <source>请点击“刷新”获取监控数据</source>
        <translation>„Aktualisieren“ klicken, um Überwachungsdaten zu holen</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Echtzeitüberwachung wird aktualisiert...</translation>
    </message>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Aktualisieren der Echtzeitüberwachung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Aktualisieren der Echtzeitüberwachung fehlgeschlagen! Einige Geräte oder Empfangskarten haben nicht geantwortet; prüfen Sie ihre Verbindungen und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Aktualisieren der Echtzeitüberwachung fehlgeschlagen! Die Geräte enthalten keinen Bildschirm: Senden Sie zuerst einen Bildschirm, dann aktualisieren Sie.</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Echtzeitüberwachung aktualisiert!</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>型号 0x%1</source>
        <translation>Modell 0x%1</translation>
    </message>
    <message>
        <source>没有该型号的接收卡描述文件。</source>
        <translation>Keine Empfangskartenbeschreibung für dieses Modell.</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Sendegeräte</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Hauptversion</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Unterversionen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Versionen der Empfangskarten werden aktualisiert...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Versionen werden aktualisiert...</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versionen aktualisiert!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Aktualisieren der Versionen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Aktualisieren der Versionen fehlgeschlagen! Einige Geräte oder Empfangskarten haben nicht geantwortet; prüfen Sie ihre Verbindungen und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Versionen der Empfangskarten aktualisiert!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Aktualisieren der Versionen der Empfangskarten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Aktualisieren der Versionen der Empfangskarten fehlgeschlagen! Einige Empfangskarten haben nicht geantwortet; prüfen Sie ihre Verbindungen und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Versionen der Sendekarten aktualisiert!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Aktualisieren der Versionen der Sendekarten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。</source>
        <translation>Aktualisieren der Versionen der Sendekarten fehlgeschlagen! Einige Geräte haben nicht geantwortet; prüfen Sie ihre Verbindungen und aktualisieren Sie erneut.</translation>
    </message>
</context>
</TS>
