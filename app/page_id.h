#pragma once

#include <array>
#include <QString>

namespace tornavela {

enum class PageId
{
    Splash,
    Introduction,
    Destination,
    NamesCount,
    Requirements,
    Resources,
    Build,
    Completion,
    FolderPicker,
    Credits,
    AboutPlayer,
    AboutProgram,
    Information,
    FormatHelp,
    QuitReminder,
    ResourcesHelp,
};

struct PageName
{
    PageId id;
    const char *objectName; // as tests, the gallery and the page designs know the page
    const char *title;      // UTF-8, untranslated; what a screen reader calls the page
};

// Every page, the main path first: the one list that the registry, the tests and the gallery
// go through. The titles are looked up in the translation when pageTitle() asks for them.
inline constexpr std::array<PageName, 16> AllPages{{
    {PageId::Splash, "Form1",
     QT_TRANSLATE_NOOP("tornavela::Page", "Tornavela: pulsa para empezar")},
    {PageId::Introduction, "frmAbout", QT_TRANSLATE_NOOP("tornavela::Page", "Acerca de Tornavela")},
    {PageId::Destination, "Form2", QT_TRANSLATE_NOOP("tornavela::Page", "Carpeta de destino")},
    {PageId::NamesCount, "Form3", QT_TRANSLATE_NOOP("tornavela::Page", "Número de nombres")},
    {PageId::Requirements, "Form4", QT_TRANSLATE_NOOP("tornavela::Page", "Lo que necesitas")},
    {PageId::FormatHelp, "Form14",
     QT_TRANSLATE_NOOP("tornavela::Page", "Formatos de imagen y sonido")},
    {PageId::Resources, "Form5",
     QT_TRANSLATE_NOOP("tornavela::Page", "Imágenes, sonidos y nombres")},
    {PageId::ResourcesHelp, "resourcesHelp",
     QT_TRANSLATE_NOOP("tornavela::Page", "Cómo se llenan las filas")},
    {PageId::Build, "Form6", QT_TRANSLATE_NOOP("tornavela::Page", "Crear el paquete")},
    {PageId::Completion, "Form7", QT_TRANSLATE_NOOP("tornavela::Page", "Paquete creado")},
    {PageId::FolderPicker, "Form8",
     QT_TRANSLATE_NOOP("tornavela::Page", "Elige la carpeta de destino")},
    {PageId::Credits, "Form9", QT_TRANSLATE_NOOP("tornavela::Page", "Créditos")},
    {PageId::Information, "Form13", QT_TRANSLATE_NOOP("tornavela::Page", "Información")},
    {PageId::AboutPlayer, "Form11", QT_TRANSLATE_NOOP("tornavela::Page", "Qué es Zuvo 3.0")},
    {PageId::AboutProgram, "Form12", QT_TRANSLATE_NOOP("tornavela::Page", "Qué es Tornavela")},
    {PageId::QuitReminder, "Form16",
     QT_TRANSLATE_NOOP("tornavela::Page", "Recordatorio de la carpeta")},
}};

// The page's object name.
QString pageName(PageId id);
// The page's title for screen readers.
QString pageTitle(PageId id);

} // namespace tornavela
