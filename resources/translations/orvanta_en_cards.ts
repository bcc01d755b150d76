<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BeaconRotation</name>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Changing the receiving-card angle, please wait.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Receiving-card angle changed</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Changing the receiving-card angle failed</translation>
    </message>
</context>
<context>
    <name>CabinetParamUpdate</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Cabinets of different types cannot be updated together</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parameters updated</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parameters updated.</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Updating the parameters failed!</translation>
    </message>
    <message>
        <source>以下通信口的接收卡未能保存参数：%1</source>
        <translation>The receiving cards on these communication ports did not save their parameters: %1</translation>
    </message>
</context>
<context>
    <name>CardChainWiring</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Failed to send the screen information!</translation>
    </message>
</context>
<context>
    <name>ColourCabinetChain</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Sending the offline parameters failed!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Screen information sent!</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Send the receiving-card configuration files?</translation>
    </message>
</context>
<context>
    <name>FactoryResetWorkflow</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>After restoring the factory settings, the screens and the redundancy must be configured again.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Return </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> to its factory settings?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>No online device, or no device selected.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>The device is being restored to its factory settings, please wait.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Factory settings restored!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Restoring the factory settings failed!</translation>
    </message>
</context>
<context>
    <name>ReceivingCardFiles</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Invalid file, please choose an rcfgx file!</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Updating the parameters failed</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Updating the parameters failed!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Updating the receiving-card parameters, please wait.</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Reading the receiving-card parameters, please wait.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parameters read</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Reading the parameters failed</translation>
    </message>
    <message>
        <source>读取参数失败：%1</source>
        <translation>Reading the parameters failed: %1</translation>
    </message>
    <message>
        <source>临时文件夹无法创建</source>
        <translation>the temporary folder cannot be created</translation>
    </message>
</context>
</TS>
