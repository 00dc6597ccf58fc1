/*
 * Turns a click on the Button of its own object, looked up once in Awake, into a show of
 * galleryMenu.
 */
#include "chapters/gallery/GalleryMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIMenu.h"

void GalleryMenuButton::Awake() { button = gameObject()->GetComponent<engine::Button>(); }

void GalleryMenuButton::OnEnable() {
    if (button) click = button->OnClick().Subscribe([this] {
        if (galleryMenu) galleryMenu->Show(true);
    });
}

void GalleryMenuButton::OnDisable() { click.Disconnect(); }
