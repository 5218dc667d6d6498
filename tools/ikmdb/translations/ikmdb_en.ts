<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ikmdb</name>
    <message numerus="yes">
        <source>ikmdb build: %n error(s), nothing written</source>
        <translation>
            <numerusform>ikmdb build: %n error, nothing written</numerusform>
            <numerusform>ikmdb build: %n errors, nothing written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), %1 per test: wrote %2, %3%4</source>
        <translation>
            <numerusform>%n question, %1 per test: wrote %2, %3%4</numerusform>
            <numerusform>%n questions, %1 per test: wrote %2, %3%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n question written to %1</numerusform>
            <numerusform>%n questions written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n error(s)</source>
        <translation>
            <numerusform>%1: %n error</numerusform>
            <numerusform>%1: %n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clean, %n question(s), %2 per test</source>
        <translation>
            <numerusform>%1: clean, %n question, %2 per test</numerusform>
            <numerusform>%1: clean, %n questions, %2 per test</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) belonging to no record, left out</source>
        <translation>
            <numerusform>%n line belonging to no record, left out</numerusform>
            <numerusform>%n lines belonging to no record, left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) (NUL bytes or too long), left out</source>
        <translation>
            <numerusform>%n damaged line (NUL bytes or too long), left out</numerusform>
            <numerusform>%n damaged lines (NUL bytes or too long), left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lab work(s) handed in</source>
        <translation>
            <numerusform>%n lab work handed in</numerusform>
            <numerusform>%n lab works handed in</numerusform>
        </translation>
    </message>
</context>
</TS>
