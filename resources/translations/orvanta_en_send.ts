<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ScreenSendArea</name>
    <message>
        <source>同轴口:</source>
        <translation> Coaxial port: </translation>
    </message>
    <message>
        <source>网口:</source>
        <translation> Ethernet port: </translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Sending card: </translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> exceeds the load capacity. Continue?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>No online device; sending is not allowed!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Receiving cards on one Ethernet port of a device cannot be placed in different screens!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>No data to send!</translation>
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
        <source>是否发送接收卡配置文件？</source>
        <translation>Send the receiving-card configuration files?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Sending the screen information, please wait.</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Screen information sent successfully!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Failed to send the screen information!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>No online device; saving to the hardware is not allowed!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Saving the hardware information, please wait...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Saved to the hardware successfully!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Failed to save to the hardware!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Receiving cards on one Ethernet port of a device cannot be placed in different screens; real-time sending failed!</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Load the screen data stored in the hardware into the editor?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Save the editor's data to a file first?</translation>
    </message>
    <message>
        <source>设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。</source>
        <translation>No screen data was read from the devices; the editor stays as it is. The devices keep a screen once it is sent.</translation>
    </message>
</context>
</TS>
