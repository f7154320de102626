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
    const char *title;      // UTF-8; what a screen reader calls the page
};

// Every page, the main path first: the one list that the registry, the tests and the gallery
// go through.
inline constexpr std::array<PageName, 16> AllPages{{
    {PageId::Splash, "Form1", "Tornavela: pulsa para empezar"},
    {PageId::Introduction, "frmAbout", "Acerca de Tornavela"},
    {PageId::Destination, "Form2", "Carpeta de destino"},
    {PageId::NamesCount, "Form3", "Número de nombres"},
    {PageId::Requirements, "Form4", "Lo que necesitas"},
    {PageId::FormatHelp, "Form14", "Formatos de imagen y sonido"},
    {PageId::Resources, "Form5", "Imágenes, sonidos y nombres"},
    {PageId::ResourcesHelp, "resourcesHelp", "Cómo se llenan las filas"},
    {PageId::Build, "Form6", "Crear el paquete"},
    {PageId::Completion, "Form7", "Paquete creado"},
    {PageId::FolderPicker, "Form8", "Elige la carpeta de destino"},
    {PageId::Credits, "Form9", "Créditos"},
    {PageId::Information, "Form13", "Información"},
    {PageId::AboutPlayer, "Form11", "Qué es Zuvo 3.0"},
    {PageId::AboutProgram, "Form12", "Qué es Tornavela"},
    {PageId::QuitReminder, "Form16", "Recordatorio de la carpeta"},
}};

// The page's object name.
QString pageName(PageId id);
// The page's title for screen readers.
QString pageTitle(PageId id);

} // namespace tornavela
