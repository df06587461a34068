/*
 * Creates two windows and hands each a pointer to the other.
 */
#include "app/windows.h"

#include "app/banner.h"
#include "app/unit1.h"

Windows::Windows()
    : m_splash(std::make_unique<TForm2>())
    , m_menu(std::make_unique<TForm1>(m_splash.get()))
{
    // Set afterwards because the menu's constructor already needs the splash.
    m_splash->setMenu(m_menu.get());
}

Windows::~Windows()
{
    m_menu.reset();
    m_splash.reset();
}

void Windows::createStands()
{
    m_menu->createStands();
}
