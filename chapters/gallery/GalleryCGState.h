#pragma once

class CGRecordModel;

// What the gallery lets the player do with one CG, from its chapter record entry and its
// price: never shown in the story (locked), free or paid for (viewable), or shown but
// still to be paid for.
enum class GalleryCGState { Locked, Viewable, ToBePaid };

// `entry` is the chapter record's entry of the CG (null: none).
GalleryCGState GalleryCGStateOf(const CGRecordModel* entry, int coin);
