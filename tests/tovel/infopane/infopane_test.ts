<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message><source>快进</source><translation>Fast X forward</translation></message>
    <message><source>快退</source><translation>Rewind</translation></message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message><source>网口</source><translation>Net port</translation></message>
    <message><source>光纤口</source><translation>Fibre port</translation></message>
    <message><source>屏幕</source><translation>Screen</translation></message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message><source>模板</source><translation>Tem plate</translation></message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message><source>信息</source><translation>Info</translation></message>
</context>
</TS>
