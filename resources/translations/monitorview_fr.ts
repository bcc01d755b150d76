<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Définir comme appareil maître</translation>
    </message>
</context>
<context>
    <name>CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>État de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>État de la carte de surveillance</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redondance de la carte réceptrice active</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Carte réceptrice normale</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Carte de surveillance normale</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Carte de surveillance en défaut</translation>
    </message>
</context>
<context>
    <name>CabinetsItemToolTipWidget</name>
    <message>
        <source>连接：</source>
        <translation>Connexion : </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidité : </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tension : </translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Ventilateur : </translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Alimentation : </translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Porte : </translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Fumée : </translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Nappe : </translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-clic pour les détails</translation>
    </message>
</context>
<context>
    <name>FanMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Voie 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Voie 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Voie 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Voie 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Voie 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Voie 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Voie 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Voie 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Voie 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Voie 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Voie 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Voie 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Voie 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Voie 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Voie 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Voie 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Surveillance des ventilateurs</translation>
    </message>
</context>
<context>
    <name>LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Contrôle des modules</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Connexion : </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidité : </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tension : </translation>
    </message>
</context>
<context>
    <name>PowerMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Voie 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Voie 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Voie 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Voie 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Voie 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Voie 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Voie 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Voie 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Voie 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Voie 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Voie 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Voie 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Voie 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Voie 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Voie 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Voie 16</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Surveillance de l'alimentation</translation>
    </message>
</context>
<context>
    <name>PowerScannerCardWidget</name>
    <message>
        <source>第一路</source>
        <translation>Voie 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Voie 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Voie 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Voie 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Voie 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Voie 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Voie 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Voie 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Voie 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Voie 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Voie 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Voie 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Voie 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Voie 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Voie 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Voie 16</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Alimentation de la carte réceptrice</translation>
    </message>
</context>
<context>
    <name>ScreenMonitorWidget</name>
    <message>
        <source>连接状态统计</source>
        <translation>Statistiques de connexion</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Statistiques de température</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Statistiques d'humidité</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Statistiques de tension</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Statistiques des ventilateurs</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Statistiques d'alimentation</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Statistiques de porte du caisson</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Statistiques de fumée</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Statistiques des nappes</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ouvert</translation>
    </message>
</context>
<context>
    <name>ScrollWidgetContent</name>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Porte du caisson</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. carte réceptrice</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Température du hub</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Température du module</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Humidité du hub</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Humid. carte de surveillance</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Humidité moyenne</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humidité du module</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Tension de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tension carte de surveillance</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Tension du module</translation>
    </message>
</context>
<context>
    <name>WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Groupe 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Groupe 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Groupe 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Groupe 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Groupe 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Groupe 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Groupe 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Groupe 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Groupe 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Groupe 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Groupe 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Groupe 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Groupe 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Groupe 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Contrôle des nappes</translation>
    </message>
</context>
<context>
    <name>FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Impulsions</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>par tour</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Choisissez les cartes réceptrices à régler !</translation>
    </message>
</context>
<context>
    <name>FanConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Configuration des ventilateurs</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HumidityConfigDialog</name>
    <message>
        <source>监控卡湿度</source>
        <translation>Humid. carte de surveillance</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Humidité du module</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Humidité du hub</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Configuration de l'humidité</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MonitorCardConfigDialog</name>
    <message>
        <source>监控卡配置</source>
        <translation>Configuration de la carte de surveillance</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Carte de surveillance connectée</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Choisissez les cartes réceptrices à régler !</translation>
    </message>
</context>
<context>
    <name>MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Taux d'erreurs</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Porte du caisson</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Nappe</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuration de l'appareil</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Configuration de l'écran</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Actualisation auto</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Essais :</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>État de redondance</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>État de la source</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>État de la carte de surveillance</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>État du hub</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>État des modules</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Détection de défauts</translation>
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
        <translation>Réglages système</translation>
    </message>
</context>
<context>
    <name>MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Configuration de la source d'entrée</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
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
        <translation>Remarque</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>a une mauvaise source d'entrée !</translation>
    </message>
</context>
<context>
    <name>MonitorTemperature</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡温度</source>
        <translation>Température de la carte de surveillance</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Température du module</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
</context>
<context>
    <name>PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Alimentation de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Alimentation de la carte de surveillance</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Voies d'alimentation</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Choisissez les cartes réceptrices à régler !</translation>
    </message>
</context>
<context>
    <name>PowerConfigDialog</name>
    <message>
        <source>电源配置</source>
        <translation>Configuration de l'alimentation</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>TemperatureConfigDialog</name>
    <message>
        <source>接收卡温度</source>
        <translation>Temp. carte réceptrice</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Température du module</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Température du hub</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>温度配置</source>
        <translation>Configuration de la température</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VoltageConfigDialog</name>
    <message>
        <source>接收卡电压</source>
        <translation>Tension de la carte réceptrice</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Tension carte de surveillance</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Tension du module</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Tension du hub</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Configuration de la tension</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redondance active</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Pas de signal à la source</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Cliquez pour les détails</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Secours à chaud</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Source d'entrée</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Mesures :</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Actualisation des taux d'erreurs...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Échec de l'actualisation des taux d'erreur ! Les appareils ne contiennent aucun écran : envoyez d'abord un écran, puis actualisez.</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Taux d'erreurs actualisés !</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Échec de l'actualisation des taux d'erreurs !</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Échec de l'actualisation des taux d'erreurs ! Certaines cartes réceptrices n'ont pas répondu ; vérifiez leurs connexions et actualisez de nouveau.</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
</context>
<context>
    <name>LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Taux d'erreurs</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Erreurs (par seconde)</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitor</name>
    <message>
        <source>请点击“刷新”获取监控数据</source>
        <translation>Cliquez sur « Actualiser » pour obtenir les données</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualisation de la surveillance en temps réel...</translation>
    </message>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Échec de l'actualisation de la surveillance en temps réel !</translation>
    </message>
    <message>
        <source>实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Échec de l'actualisation de la surveillance en temps réel ! Certains appareils ou cartes réceptrices n'ont pas répondu ; vérifiez leurs connexions et actualisez de nouveau.</translation>
    </message>
    <message>
        <source>实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Échec de l'actualisation de la surveillance en temps réel ! Les appareils ne contiennent aucun écran : envoyez d'abord un écran, puis actualisez.</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Surveillance en temps réel actualisée !</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>型号 0x%1</source>
        <translation>Modèle 0x%1</translation>
    </message>
    <message>
        <source>没有该型号的接收卡描述文件。</source>
        <translation>Aucune description de carte réceptrice pour ce modèle.</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Appareils émetteurs</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Version principale</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Sous-versions</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Actualisation des versions des cartes réceptrices...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Actualisation des versions...</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versions actualisées !</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Échec de l'actualisation des versions !</translation>
    </message>
    <message>
        <source>版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Échec de l'actualisation des versions ! Certains appareils ou cartes réceptrices n'ont pas répondu ; vérifiez leurs connexions et actualisez de nouveau.</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Versions des cartes réceptrices actualisées !</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Échec de l'actualisation des versions des cartes réceptrices !</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Échec de l'actualisation des versions des cartes réceptrices ! Certaines cartes réceptrices n'ont pas répondu ; vérifiez leurs connexions et actualisez de nouveau.</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Versions des cartes émettrices actualisées !</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Échec de l'actualisation des versions des cartes émettrices !</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。</source>
        <translation>Échec de l'actualisation des versions des cartes émettrices ! Certains appareils n'ont pas répondu ; vérifiez leurs connexions et actualisez de nouveau.</translation>
    </message>
</context>
</TS>
