// The rays of one view-cone calculation: main rays, edge searches between neighbouring rays that end
// far apart, and the passage through glass.
#include <cmath>

#include "engine/math/Vectors.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/TranslucentObject.h"

namespace game {

// Sub-rays step back from the current ray: with rayAngle 30, dynamicAngle 2 and four sub-rays they
// lie at 29.5, 29, 28.5 and 28. Callers use k from 1 up to dynamicSpikeRaysCount, so the divisor
// is not zero.
glm::vec3 MainFOVGeneratorBase::SubRayDirection(int k) const {
    return FanDirection(rayAngle - static_cast<float>(k) * dynamicAngle / static_cast<float>(dynamicSpikeRaysCount));
}

void MainFOVGeneratorBase::See(int rayNum, const std::optional<ConeHit>& hit) {
    // The first ray has no neighbour to compare with, so no edge search runs for it.
    const bool tracking = rayNum > 0 && objectsTracking;
    if (hit) {
        const float d = hit->distance;
        currentDistance = d;
        maxDistances.push_back(d);
        if (const TranslucentObject* glass = CheckTranslucencyOfObject(*hit)) {
            // The rate scales what is left of the view behind the glass: glass at 4, rate 0.5 and
            // viewing distance 10 give a reach of 7. isFindGlass is set after the call because
            // SeeTranslucent reads it as the state of the previous ray.
            const float r = glass->TranslucentRate();
            SeeTranslucent(rayNum, tracking, d + r * (viewingDistance - d), hit->point, r);
            isFindGlass = true;
            isFindGlassOnFrame = true;
        } else {
            if (tracking) {
                if (isFindGlass) {
                    // The previous ray went through glass and this one did not. A clearly farther
                    // hit means the glass edge lies between them; otherwise a search against walls
                    // alone, no longer than the previous ray, is enough.
                    if (d > lastDistance + filterSpikes1)
                        FindTransparentSpike(hit->point, 1.0f);
                    else
                        FindDistanceSpike(hit->point, maskWall, lastDistance, 0.0f);
                    isFindGlass = false;
                } else if (stareIntoTheVoid) {
                    FindDistanceSpike(hit->point, maskUnion, viewingDistance, 0.1f);
                } else if (std::fabs(d - lastDistance) > spikeLength) {
                    FindDistanceSpike(hit->point, maskUnion, viewingDistance, 0.0f);
                }
            }
            // Edge vertices from the searches above are appended first, because they lie between
            // the previous ray and this one and the contour has to keep its angular order.
            AddFOVPoint(hit->point + rayBorder);
            stareIntoTheVoid = false;
            RaiseHitEvent(rayNum, *hit);
        }
    } else {
        const glm::vec3 end = viewOrigin + rayVector * viewingDistance;
        currentDistance = viewingDistance;
        maxDistances.push_back(viewingDistance);
        if (tracking) {
            if (isFindGlass) {
                FindTransparentSpike(end, 1.0f);
                isFindGlass = false;
            } else if (!stareIntoTheVoid) {
                FindDistanceSpike(end, maskUnion, viewingDistance, 0.9f);
            } else if (std::fabs(currentDistance - lastDistance) > spikeLength) {
                FindDistanceSpike(end, maskUnion, viewingDistance, 0.0f);
            }
        }
        AddFOVPoint(end);
        stareIntoTheVoid = true;
    }
    lastDistance = currentDistance;
    CountRaysLenght(currentDistance);
}

void MainFOVGeneratorBase::SeeTranslucent(int rayNum, bool tracking, float newDistance, const glm::vec3& glassPoint,
                                          float transRate) {
    // Only maskWall is cast, from the view origin again and with the shortened reach. The hit
    // event is raised for what this cast finds, not for the glass in front of it.
    const std::optional<ConeHit> hit = Cast(viewOrigin, rayVector, newDistance, maskWall);
    if (hit) {
        const float d = hit->distance;
        currentDistance = d;
        maxDistances.push_back(d);
        if (tracking) {
            // The previous ray met no glass and reached clearly farther, so this ray has just
            // entered the glass. isFindGlass is still false, which makes FindTransparentSpike
            // search for the entering edge.
            if (!isFindGlass && lastDistance > d + filterSpikes1)
                FindTransparentSpike(glassPoint, transRate);
            else if (stareIntoTheVoid)
                FindDistanceSpike(hit->point, maskWall, newDistance, 0.1f);
            else if (std::fabs(d - lastDistance) > spikeLength)
                FindDistanceSpike(hit->point, maskWall, newDistance, 0.0f);
        }
        AddFOVPoint(hit->point + rayBorder);
        stareIntoTheVoid = false;
        RaiseHitEvent(rayNum, *hit);
    } else {
        const glm::vec3 end = viewOrigin + rayVector * newDistance;
        currentDistance = newDistance;
        maxDistances.push_back(newDistance);
        if (tracking) {
            if (!isFindGlass && lastDistance > newDistance + filterSpikes05)
                FindTransparentSpike(glassPoint, transRate);
            else if (!stareIntoTheVoid)
                FindDistanceSpike(end, maskWall, newDistance, 0.9f);
            else if (std::fabs(newDistance - lastDistance) > spikeLength)
                FindDistanceSpike(end, maskWall, newDistance, 0.0f);
        }
        AddFOVPoint(end);
        stareIntoTheVoid = true;
    }
    lastDistance = currentDistance;
    CountRaysLenght(currentDistance);
}

// Steps back from the current ray until a sub-ray's distance belongs to the previous ray's side,
// then adds the two points around the jump, the one nearer the previous ray first. A spikeSide of
// 0 selects spikeFindRate.
void MainFOVGeneratorBase::FindDistanceSpike(const glm::vec3& point, eng::LayerMask mask, float distance,
                                             float spikeSide) {
    if (spikeSide == 0.0f) spikeSide = spikeFindRate;
    const glm::vec3 spikeVector = point - viewOrigin;
    // A zero lastSpike means that there is no earlier spike to compare with.
    if (lastSpike != glm::vec3(0.0f) && eng::angle(lastSpike, spikeVector) < doubleAccuracyAngle) ++foundSpikesCount;
    lastSpike = spikeVector;
    lastPoint = point;
    if (dynamicSpikeRaysCount <= 0) return;
    const float t = spikeSide * std::fabs(currentDistance - lastDistance);
    const glm::vec3 border = rayBorder;
    const bool reachesFarther = currentDistance - lastDistance > 0.0f;
    for (int k = 1; k <= dynamicSpikeRaysCount; ++k) {
        const bool lastSubRay = k == dynamicSpikeRaysCount;
        const glm::vec3 dir = SubRayDirection(k);
        const std::optional<ConeHit> hit = Cast(viewOrigin, dir, distance, mask);
        if (reachesFarther) {
            // With lastDistance 4, currentDistance 10 and spikeSide 0.5, t is 3. A sub-ray hit at
            // 9.8 is 5.8 beyond the previous ray and only moves lastPoint; a hit at 4.1 is 0.1
            // beyond it and ends the search.
            if (hit && (hit->distance - lastDistance < t || lastSubRay)) {
                AddFOVPointAdditional(hit->point + border);
                AddFOVPointAdditional(lastPoint);
                return;
            }
            lastPoint = hit ? hit->point : viewOrigin + dir * distance;
        } else {
            // Here the previous ray reached farther, so a sub-ray that meets nothing has already
            // passed the edge and ends the search at full distance.
            if (!hit) {
                AddFOVPointAdditional(viewOrigin + dir * distance);
                AddFOVPointAdditional(lastPoint);
                return;
            }
            if (hit->distance - lastDistance > -t || lastSubRay) {
                AddFOVPointAdditional(hit->point + border);
                AddFOVPointAdditional(lastPoint + border);
                return;
            }
            lastPoint = hit->point;
        }
    }
}

// isFindGlass gives the direction of the change. When true, the previous ray had glass and the
// search steps back until it meets glass; when false, the current ray has glass and the search
// steps back until it leaves it.
void MainFOVGeneratorBase::FindTransparentSpike(const glm::vec3& point, float translucentRate) {
    lastPoint = point;
    bool clear = !Cast(viewOrigin, point - viewOrigin, viewingDistance, maskUnion);
    for (int k = 1; k <= dynamicSpikeRaysCount; ++k) {
        const bool lastSubRay = k == dynamicSpikeRaysCount;
        const glm::vec3 dir = SubRayDirection(k);
        const std::optional<ConeHit> hit = Cast(viewOrigin, dir, viewingDistance, maskUnion);
        const TranslucentObject* glass = hit ? GlassOf(hit->object) : nullptr;
        if (isFindGlass) {
            if (hit && (glass || lastSubRay)) {
                const float r = glass ? glass->TranslucentRate() : translucentRate;
                const glm::vec3 g = AddPointAdditionalForGlass(k, hit->point, r);
                // If the newest two vertices nearly coincide, the older one takes the newer
                // position and loses its mainViewPoints entry, which avoids a small notch at the
                // glass edge.
                if (rayCount >= 2 &&
                    PlaneDistance(fieldOfViewPoints[rayCount - 1], fieldOfViewPoints[rayCount]) < filterSpikes05)
                    ReplaceOrClearPoint(rayCount - 1, rayCount);
                // The direction just before this sub-ray met nothing, so the contour jumps from
                // the shortened reach behind the glass to the reach at rate 1, which is the full
                // viewing distance.
                if (clear) {
                    AddPointAdditionalForGlass(k, hit->point, 1.0f);
                    return;
                }
                const std::optional<ConeHit> wall = Cast(viewOrigin, dir, viewingDistance, maskWall);
                // A zero lastPoint stands for no further vertex; it is tested before the append.
                if (wall && glm::length(point - viewOrigin) > glm::length(g - viewOrigin))
                    lastPoint = wall->point;
                else
                    lastPoint = PlaneDistance(hit->point, point) < filterSpikes05 ? hit->point : glm::vec3(0.0f);
                if (lastPoint != glm::vec3(0.0f)) AddFOVPointAdditional(lastPoint);
                return;
            }
            clear = !hit;
        } else {
            // The point just outside the glass is added before the one behind it, again in order
            // from the previous ray to the current one. lastPoint is the last glass hit, or the
            // caller's glass point if the first sub-ray already left the glass.
            if (!hit || !glass || lastSubRay) {
                AddFOVPointAdditional(hit ? hit->point : viewOrigin + dir * viewingDistance);
                AddPointAdditionalForGlass(k, lastPoint, translucentRate);
                return;
            }
            lastPoint = hit->point;
        }
    }
}

// Rate 0 stops at the base distance and rate 1 at viewingDistance. A wall within reach shortens
// the ray further. The returned point is in world space, and is returned even when the buffer did
// not take it.
glm::vec3 MainFOVGeneratorBase::AddPointAdditionalForGlass(int k, const glm::vec3& point, float rate) {
    const float d = GlassReachBase(point);
    const float reach = d + (viewingDistance - d) * rate;
    glm::vec3 p;
    if (const std::optional<ConeHit> hit = Cast(viewOrigin, point - viewOrigin, reach, maskWall))
        p = hit->point;
    else
        p = viewOrigin + SubRayDirection(k) * reach;
    AddFOVPointAdditional(p);
    return p;
}

} // namespace game
