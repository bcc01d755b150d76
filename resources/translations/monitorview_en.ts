<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Set as master device</translation>
    </message>
</context>
<context>
    <name>CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Receiving card state</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Monitor card state</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Receiving card redundancy in effect</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Receiving card normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Monitor card normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Monitor card abnormal</translation>
    </message>
</context>
<context>
    <name>CabinetsItemToolTipWidget</name>
    <message>
        <source>连接：</source>
        <translation>Connection: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperature: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidity: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltage: </translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Fan: </translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Power supply: </translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Door: </translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Smoke: </translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Ribbon cable: </translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-click for details</translation>
    </message>
</context>
<context>
    <name>FanMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Channel 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Channel 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Channel 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Channel 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Channel 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Channel 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Fan monitoring</translation>
    </message>
</context>
<context>
    <name>LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Lamp panel check</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Connection: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperature: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidity: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltage: </translation>
    </message>
</context>
<context>
    <name>PowerMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Channel 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Channel 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Channel 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Channel 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Channel 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Channel 16</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Power supply monitoring</translation>
    </message>
</context>
<context>
    <name>PowerScannerCardWidget</name>
    <message>
        <source>第一路</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Channel 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Channel 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Channel 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Channel 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Channel 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Channel 16</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Receiving card power monitoring</translation>
    </message>
</context>
<context>
    <name>ScreenMonitorWidget</name>
    <message>
        <source>连接状态统计</source>
        <translation>Connection statistics</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Temperature statistics</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Humidity statistics</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Voltage statistics</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Fan statistics</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Power supply statistics</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Cabinet door statistics</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Smoke statistics</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Ribbon cable statistics</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ScrollWidgetContent</name>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Cabinet door</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Receiving card temperature</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Hub temperature</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Average temperature</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Lamp panel temperature</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Hub humidity</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Monitor card humidity</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Average humidity</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Lamp panel humidity</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Receiving card voltage</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Monitor card voltage</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Lamp panel voltage</translation>
    </message>
</context>
<context>
    <name>WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Group 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Group 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Group 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Group 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Group 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Group 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Group 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Ribbon cable check</translation>
    </message>
</context>
<context>
    <name>FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Pulses</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>per revolution</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the receiving cards to set!</translation>
    </message>
</context>
<context>
    <name>FanConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Fan configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HumidityConfigDialog</name>
    <message>
        <source>监控卡湿度</source>
        <translation>Monitoring card humidity</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Lamp panel humidity</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Hub humidity</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Humidity configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MonitorCardConfigDialog</name>
    <message>
        <source>监控卡配置</source>
        <translation>Monitoring card configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Monitoring card connected</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the receiving cards to set!</translation>
    </message>
</context>
<context>
    <name>MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Bit error rate</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Cabinet door</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Ribbon cable</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Screen configuration</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Auto refresh</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Refresh period:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Retries:</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Redundancy status</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Input source status</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Monitoring card status</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Hub status</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Lamp panel status</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Fault detection</translation>
    </message>
    <message>
        <source>个</source>
        <translation>pcs</translation>
    </message>
</context>
<context>
    <name>MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>System default</translation>
    </message>
</context>
<context>
    <name>MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Input source configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Source </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>has a wrong input source selection!</translation>
    </message>
</context>
<context>
    <name>MonitorTemperature</name>
    <message>
        <source>接收卡温度</source>
        <translation>Receiving card temperature</translation>
    </message>
    <message>
        <source>监控卡温度</source>
        <translation>Monitoring card temperature</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Lamp panel temperature</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Receiving card power</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Monitoring card power</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Power channels</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the receiving cards to set!</translation>
    </message>
</context>
<context>
    <name>PowerConfigDialog</name>
    <message>
        <source>电源配置</source>
        <translation>Power supply configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>TemperatureConfigDialog</name>
    <message>
        <source>接收卡温度</source>
        <translation>Receiving card temperature</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Lamp panel temperature</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Hub temperature</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>温度配置</source>
        <translation>Temperature configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VoltageConfigDialog</name>
    <message>
        <source>接收卡电压</source>
        <translation>Receiving card voltage</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Monitoring card voltage</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Lamp panel voltage</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Hub voltage</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Voltage configuration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundancy in effect</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>No signal at the source</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Click for details</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot backup</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Input source</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Readings:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Refreshing error rates...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Refreshing the error rates failed! The devices hold no screen: send a screen first, then refresh.</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Error rates refreshed!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Refreshing the error rates failed!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Refreshing the error rates failed! Some receiving cards did not answer; check their connections and refresh again.</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
</context>
<context>
    <name>LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Error rate</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Errors (per second)</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitor</name>
    <message>
        <source>请点击“刷新”获取监控数据</source>
        <translation>Click "Refresh" to get monitoring data</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Refreshing real-time monitoring...</translation>
    </message>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Real-time monitoring refresh failed!</translation>
    </message>
    <message>
        <source>实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Real-time monitoring refresh failed! Some devices or receiving cards did not answer; check their connections and refresh again.</translation>
    </message>
    <message>
        <source>实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Real-time monitoring refresh failed! The devices hold no screen: send a screen first, then refresh.</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Real-time monitoring refreshed!</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>型号 0x%1</source>
        <translation>Model 0x%1</translation>
    </message>
    <message>
        <source>没有该型号的接收卡描述文件。</source>
        <translation>No receiving-card description for this model.</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Sending devices</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Main version</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Sub-versions</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Refreshing receiving card versions...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Refreshing versions...</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versions refreshed!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Refreshing the versions failed!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Refreshing the versions failed! Some devices or receiving cards did not answer; check their connections and refresh again.</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Receiving card versions refreshed!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Refreshing the receiving card versions failed!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Refreshing the receiving card versions failed! Some receiving cards did not answer; check their connections and refresh again.</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Sending card versions refreshed!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Refreshing the sending card versions failed!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。</source>
        <translation>Refreshing the sending card versions failed! Some devices did not answer; check their connections and refresh again.</translation>
    </message>
</context>
</TS>
