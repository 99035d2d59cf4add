/*
 * Pairs each food number with its picture width and drawing routine in one constant table. A row's
 * place is the food's number less one, so moving a row matches that food with a different offset,
 * path and shape.
 */
#include "scenes/p001/FeedingGeometry.h"
#include "scenes/p001/Foods.h"

namespace content::scenes::p001 {

namespace {

// In the order the game numbers them; each is as tall as its offset asks (foodHeight).
const Food kFoods[kFoodCount] = {
    {"cookies", 96, drawCookies},
    {"cupcake", 84, drawCupcake},
    {"gingerbread man", 110, drawGingerbreadMan},
    {"apple", 72, drawApple},
    {"slice of cake", 112, drawCakeSlice},
    {"donut", 90, drawDonut},
    {"strawberries", 92, drawStrawberries},
    {"pear", 84, drawPear},
    {"chocolate bar", 96, drawChocolateBar},
    {"pineapple", 84, drawPineapple},
    {"gingerbread house", 104, drawGingerbreadHouse},
    {"Christmas pudding", 104, drawPudding},
    {"cheese", 100, drawCheese},
    {"lollipop", 92, drawLollipop},
    {"pizza slice", 110, drawPizzaSlice},
    {"burger", 100, drawBurger},
    {"pancakes", 100, drawPancakes},
    {"noodles", 110, drawNoodles},
    {"muffin", 90, drawMuffin},
    {"candy cane", 70, drawCandyCane},
};

}  // namespace

// The table's length is not passed on, so callers must keep their index below kFoodCount
// themselves.
const Food* foods() {
    return kFoods;
}

}  // namespace content::scenes::p001
