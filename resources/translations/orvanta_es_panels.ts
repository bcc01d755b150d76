<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Fuente actual</translation>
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
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Versión prog.</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Releer</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Detalles del módulo</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。</source>
        <translation>No se leyó información de módulos: solo los gabinetes formados por módulos inteligentes tienen detalles del módulo. Haga clic en el botón de actualizar junto al número de serie para leerla.</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>制造商</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Reorientar</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Pos. de mapeo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Centro giro</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Color grupo</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Visualización normal</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Líneas oblicuas</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveles de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envejecimiento</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Ancho px</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Alto px</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Ancho gabinete</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Alto gabinete</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Paso de píxel</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Tarjeta emisora</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>信标</source>
        <translation>Baliza</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Puerto </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Color de cuadrícula</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Nombre de pantalla</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bloquear edición</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Ancho de cuadrícula</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Alto de cuadrícula</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>No se puede introducir</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Activar control</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Dirección inicial</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Audio externo</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mapeo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;高级</source>
        <translation>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;Avanzado</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Enganche de fase</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Baja latencia</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Activar escalado</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Pantalla completa auto</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Recorte de entrada</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Ventana de salida</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Fuente de vídeo</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Fuente de audio</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Fuente actual</translation>
    </message>
</context>
</TS>
