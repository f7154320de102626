<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>tornavela::BuildPage</name>
    <message numerus="yes">
        <source>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</source>
        <comment>%1 is one package&apos;s index file or a list of them</comment>
        <translation>
            <numerusform>La carpeta ya contiene el paquete %1. ¿Quieres reemplazarlo?</numerusform>
            <numerusform>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesPage</name>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor las muestre:
%1</source>
        <translation>
            <numerusform>Se han convertido para que el reproductor las muestre:
%1</numerusform>
            <numerusform>Se han convertido para que el reproductor las muestre:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor los toque:
%1</source>
        <translation>
            <numerusform>Se han convertido para que el reproductor los toque:
%1</numerusform>
            <numerusform>Se han convertido para que el reproductor los toque:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas con imagen y sonido.</source>
        <translation>
            <numerusform>Se ha añadido %n fila con imagen y sonido.</numerusform>
            <numerusform>Se han añadido %n filas con imagen y sonido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con imagen.</source>
        <translation>
            <numerusform>Se ha añadido %n fila solo con imagen.</numerusform>
            <numerusform>Se han añadido %n filas solo con imagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con sonido.</source>
        <translation>
            <numerusform>Se ha añadido %n fila solo con sonido.</numerusform>
            <numerusform>Se han añadido %n filas solo con sonido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n con imagen y sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n con imagen y sonido</numerusform>
            <numerusform>%n con imagen y sonido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con imagen</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n solo con imagen</numerusform>
            <numerusform>%n solo con imagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n solo con sonido</numerusform>
            <numerusform>%n solo con sonido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas: %1.</source>
        <translation>
            <numerusform>Se ha añadido %n fila: %1.</numerusform>
            <numerusform>Se han añadido %n filas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %1, que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>Se ha dejado %1, que no es una imagen ni un sonido.</numerusform>
            <numerusform>Se han dejado %1, que no son imágenes ni sonidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %n archivos que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>Se ha dejado %n archivo que no es una imagen ni un sonido.</numerusform>
            <numerusform>Se han dejado %n archivos que no son imágenes ni sonidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</source>
        <translation>
            <numerusform>¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?</numerusform>
            <numerusform>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tienes %n filas completas y el paquete es de %1 nombres.</source>
        <translation>
            <numerusform>Tienes %n fila completa y el paquete es de %1 nombres.</numerusform>
            <numerusform>Tienes %n filas completas y el paquete es de %1 nombres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

Tienes %n filas completas.</source>
        <translation>
            <numerusform>%1

Tienes %n fila completa.</numerusform>
            <numerusform>%1

Tienes %n filas completas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::Wizard</name>
    <message numerus="yes">
        <source>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</source>
        <translation>
            <numerusform>Tienes un paquete a medio preparar: «%1», un nombre. ¿Quieres seguir con él?</numerusform>
            <numerusform>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</numerusform>
        </translation>
    </message>
</context>
</TS>
