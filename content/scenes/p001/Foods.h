#pragma once

#include <cairo.h>

namespace content::scenes::p001 {

// One of the twenty treats: drawn in a picture of `width` x foodHeight(n), y down, with its
// bottom resting near the picture's bottom edge.
struct Food {
    const char* what;
    int width;
    void (*draw)(cairo_t* cr, double width, double height);
};

// Food n is foods()[n - 1].
const Food* foods();

// Baked treats.
void drawCookies(cairo_t* cr, double w, double h);
void drawCupcake(cairo_t* cr, double w, double h);
void drawGingerbreadMan(cairo_t* cr, double w, double h);
void drawCakeSlice(cairo_t* cr, double w, double h);
void drawDonut(cairo_t* cr, double w, double h);
void drawGingerbreadHouse(cairo_t* cr, double w, double h);
void drawPudding(cairo_t* cr, double w, double h);
void drawMuffin(cairo_t* cr, double w, double h);
void drawPancakes(cairo_t* cr, double w, double h);
// Fruit.
void drawApple(cairo_t* cr, double w, double h);
void drawStrawberries(cairo_t* cr, double w, double h);
void drawPear(cairo_t* cr, double w, double h);
void drawPineapple(cairo_t* cr, double w, double h);
// Sweets.
void drawChocolateBar(cairo_t* cr, double w, double h);
void drawLollipop(cairo_t* cr, double w, double h);
void drawCandyCane(cairo_t* cr, double w, double h);
// Savoury food.
void drawCheese(cairo_t* cr, double w, double h);
void drawPizzaSlice(cairo_t* cr, double w, double h);
void drawBurger(cairo_t* cr, double w, double h);
void drawNoodles(cairo_t* cr, double w, double h);

}  // namespace content::scenes::p001
