<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Fijar como dispositivo maestro</translation>
    </message>
</context>
<context>
    <name>CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Estado de la tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Estado de la tarjeta de monitorización</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redundancia de la tarjeta receptora activa</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Tarjeta receptora normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Tarjeta de monitorización normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Tarjeta de monitorización con fallo</translation>
    </message>
</context>
<context>
    <name>CabinetsItemToolTipWidget</name>
    <message>
        <source>连接：</source>
        <translation>Conexión: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humedad: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tensión: </translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Ventilador: </translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Alimentación: </translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Puerta: </translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Humo: </translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Cable plano: </translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doble clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>FanMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Control de ventiladores</translation>
    </message>
</context>
<context>
    <name>LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Comprobación de módulos</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Conexión: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humedad: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tensión: </translation>
    </message>
</context>
<context>
    <name>PowerMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Control de alimentación</translation>
    </message>
</context>
<context>
    <name>PowerScannerCardWidget</name>
    <message>
        <source>第一路</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Alimentación de la tarjeta receptora</translation>
    </message>
</context>
<context>
    <name>ScreenMonitorWidget</name>
    <message>
        <source>连接状态统计</source>
        <translation>Estadística de conexión</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Estadística de temperatura</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Estadística de humedad</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Estadística de tensión</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Estadística de ventiladores</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Estadística de alimentación</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Estadística de puerta del gabinete</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Estadística de humo</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Estadística de cables planos</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Abierto</translation>
    </message>
</context>
<context>
    <name>ScrollWidgetContent</name>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Puerta del gabinete</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. tarjeta receptora</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Temperatura del hub</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Temperatura del módulo</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Humedad del hub</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Hum. tarjeta de monitoreo</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Humedad media</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humedad del módulo</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Tensión tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tensión tarjeta de monitoreo</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Tensión del módulo</translation>
    </message>
</context>
<context>
    <name>WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Grupo 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Grupo 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Grupo 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Grupo 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Grupo 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Grupo 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Grupo 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Grupo 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Grupo 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Grupo 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Grupo 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Grupo 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Grupo 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Grupo 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Comprobación de cables planos</translation>
    </message>
</context>
<context>
    <name>FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>por vuelta</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Elija las tarjetas receptoras a ajustar!</translation>
    </message>
</context>
<context>
    <name>FanConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Configuración de ventiladores</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HumidityConfigDialog</name>
    <message>
        <source>监控卡湿度</source>
        <translation>Hum. tarjeta de monitoreo</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humedad del módulo</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Humedad del hub</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Configuración de humedad</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MonitorCardConfigDialog</name>
    <message>
        <source>监控卡配置</source>
        <translation>Configuración de la tarjeta de monitorización</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Tarjeta de monitorización conectada</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Elija las tarjetas receptoras a ajustar!</translation>
    </message>
</context>
<context>
    <name>MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Tasa de errores</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Puerta del gabinete</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Cable plano</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Reintentos:</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Estado de redundancia</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Estado de la fuente</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Estado de la tarjeta de monitorización</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Estado del hub</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Estado de módulos</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Detección de fallos</translation>
    </message>
    <message>
        <source>个</source>
        <translation>uds.</translation>
    </message>
</context>
<context>
    <name>MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Valores del sistema</translation>
    </message>
</context>
<context>
    <name>MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Configuración de la fuente de entrada</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Fuente </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>tiene una fuente de entrada incorrecta.</translation>
    </message>
</context>
<context>
    <name>MonitorTemperature</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡温度</source>
        <translation>Temperatura de la tarjeta de monitorización</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Temperatura del módulo</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Alimentación de la tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Alimentación de la tarjeta de monitorización</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Canales de alimentación</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>¡Elija las tarjetas receptoras a ajustar!</translation>
    </message>
</context>
<context>
    <name>PowerConfigDialog</name>
    <message>
        <source>电源配置</source>
        <translation>Configuración de alimentación</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>TemperatureConfigDialog</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. tarjeta receptora</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Temperatura del módulo</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Temperatura del hub</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>温度配置</source>
        <translation>Configuración de temperatura</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VoltageConfigDialog</name>
    <message>
        <source>接收卡电压</source>
        <translation>Tensión tarjeta receptora</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tensión tarjeta de monitoreo</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Tensión del módulo</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Tensión del hub</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Configuración de tensión</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundancia activa</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Sin señal en la fuente</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Clic para ver detalles</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Fuente de entrada</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Lecturas:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Actualizando las tasas de errores...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>¡Error al actualizar las tasas de error! Los dispositivos no contienen ninguna pantalla: envíe primero una pantalla y luego actualice.</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>¡Tasas de errores actualizadas!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>¡Error al actualizar las tasas de errores!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>¡Error al actualizar las tasas de errores! Algunas tarjetas receptoras no respondieron; compruebe sus conexiones y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
</context>
<context>
    <name>LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Tasa de errores</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Errores (por segundo)</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitor</name>
    <message>
        <source>请点击“刷新”获取监控数据</source>
        <translation>Pulse «Actualizar» para obtener los datos de monitorización</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualizando la monitorización en tiempo real...</translation>
    </message>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>¡Error al actualizar la monitorización en tiempo real!</translation>
    </message>
    <message>
        <source>实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>¡Error al actualizar la monitorización en tiempo real! Algunos dispositivos o tarjetas receptoras no respondieron; compruebe sus conexiones y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>¡Error al actualizar la monitorización en tiempo real! Los dispositivos no contienen ninguna pantalla: envíe primero una pantalla y luego actualice.</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>¡Monitorización en tiempo real actualizada!</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>型号 0x%1</source>
        <translation>Modelo 0x%1</translation>
    </message>
    <message>
        <source>没有该型号的接收卡描述文件。</source>
        <translation>No hay descripción de tarjeta receptora para este modelo.</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Dispositivos emisores</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Versión principal</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Subversiones</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Actualizando las versiones de las tarjetas receptoras...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Actualizando las versiones...</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>¡Versiones actualizadas!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>¡Error al actualizar las versiones! Algunos dispositivos o tarjetas receptoras no respondieron; compruebe sus conexiones y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>¡Versiones de las tarjetas receptoras actualizadas!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones de las tarjetas receptoras!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>¡Error al actualizar las versiones de las tarjetas receptoras! Algunas tarjetas receptoras no respondieron; compruebe sus conexiones y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>¡Versiones de las tarjetas emisoras actualizadas!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>¡Error al actualizar las versiones de las tarjetas emisoras!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。</source>
        <translation>¡Error al actualizar las versiones de las tarjetas emisoras! Algunos dispositivos no respondieron; compruebe sus conexiones y vuelva a actualizar.</translation>
    </message>
</context>
</TS>
