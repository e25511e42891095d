@Episode 4 number=3

- bg=mending_room music=CAPER: The mending room looked as if a rainbow had been shipwrecked in it. | 缝补间看上去像是有一道彩虹在这里遇了海难。
posy 2: Hold this. And this. Not that, that's a bishop's. Now, can you sew? | 拿着这个。还有这个。那个别动，那是一位主教的。好了，你会针线吗？
me: I can do a button, if nobody's going to undo it. | 钉扣子还行，只要以后没人去解它。
posy smile: Then you're having Gran's herringbone. Over, under, back on yourself, like a person who's forgotten their keys. | 那就学我奶奶的人字针。上去，下来，再折回去，就像出了门发现忘带钥匙。
-: She gave me a stuffed rabbit with a split ear. I sewed for ten minutes and bled only a little. | 她递给我一只耳朵开了线的布兔子。我缝了十分钟，只流了一点点血。
posy surprise ??: You've done it backwards. Every stitch. It leans left! I didn't know it could! | 你缝反了，针针都是反的。它往左倒！我都不知道它还能往左倒！
posy laugh: It holds, mind. Don't ever change, duck. I'd know that seam anywhere. | 不过挺结实。千万别改，小鸭子。这针脚我到哪儿都认得出来。
me: Why mend them at all, if hardly anybody comes? | 既然几乎没人来领，为什么还要补呢？
posy: Because if somebody does come, I want it to look as if they were expected. | 因为万一有人来，我想让人家看得出，我们一直在等。
posy smile: Gran used to say a darn is just a hole that somebody's been kind to. She brought me up, so I'm mostly darn. | 奶奶常说，补丁就是被人善待过的窟窿。我是她带大的，所以我浑身都是补丁。
me: Does she live in Marram? | 她住在沙芦镇吗？
posy evade: She did. Pass the scissors. | 以前住。把剪刀递我。
- sound=Gull shake clear: The window banged open. On the sill stood a gull the size of a coal scuttle, with the eyes of a tax inspector. | 窗户砰地开了。窗台上站着一只煤桶那么大的海鸥，眼神像个税务官。
posy shout !!: The Commissioner! Guard the buttons! | 是专员！护住扣子！
- rush: He ignored the buttons. He walked the length of the table, reached behind the dummy, and took a ball of red wool. | 它看都不看扣子，径直踱过长桌，把嘴伸到人台后面，叼起一团红毛线。
posy pain: No. Not that. Anything else, you horrible bird, have the bishop's... | 不。那个不行。别的都行，你这坏鸟，主教的那个给你……
-: She had gone white under her freckles. The gull turned for the window. | 她雀斑底下的脸一下子白了。海鸥转身朝窗口走去。
* posy+15 time=8: Dive for the loose end. | 扑过去抓线头。
  - plunge sound=Crash: I went across the table on my stomach and got two fingers to it. He flew. The ball paid out like an anchor chain. | 我肚皮贴着桌面滑过去，两根手指勾住了线头。它飞了，线团像锚链一样哗哗放开。
  -: For a moment I was flying a gull. Then he ran out of wool, said something official, and let go. | 有那么一会儿，我简直是在拿海鸥放风筝。后来线放完了，它发表了一句官方意见，松了嘴。
* posy+10 time=8: Offer him my lunch. | 拿我的午饭跟它换。
  -: I held up my sandwich. He considered the offer, dropped the wool out of the window, and took my other sandwich too. | 我举起三明治。它审议了一下，把毛线丢出窗外，顺便把我另一块三明治也征收了。
*: Shout "Shoo!" | 大喊一声“去！”
  -: He looked at me, noted the remark, and left. The ball fell from his beak and unrolled all the way down the rocks. | 它看了我一眼，把这句话记录在案，走了。线团从它嘴里掉下去，顺着礁石一路滚散。
- fade bg=shore music=HEARTH: It took us an hour to wind it in, off the thistles and out of the pools. | 我们花了一个钟头，才把线从蓟草上、水洼里一点点绕回来。
posy evade: It's only wool. It isn't even lost property. It's just a dye they don't make any more. | 不过是团毛线，连失物都算不上。就是这个颜色现在没人染了。
me: What's it for? | 是用来织什么的？
posy closed: The other half of something. | 某样东西的另一半。
-: She wound the last yard very slowly, and tucked the end in as if it might catch cold. | 最后一截她绕得很慢，又把线头仔细掖好，像是怕它着凉。
* posy+15: Hold out my hands for the tangles. | 伸出双手，帮她撑着理线。
  posy smile: You're not going to ask, are you? That's very cunning. It makes me want to tell you. | 你不打算问了，是吧？真狡猾，弄得我倒想告诉你了。
  posy wry: Not today, though. | 不过不是今天。
* posy+5: Half of what? | 什么东西的另一半？
  posy laugh sweat: Of your business, duck, and the first half's none! | “闲事”呀，小鸭子，前一半是“少管”！
posy 2: Anyway, I've cut you some oilskins. They're in the wardrobe. When it rains here it comes from underneath. | 对了，我给你裁了一身油布雨衣，在衣橱里。这儿的雨是从下往上下的。
- clear: On the way back I saw the small figure in the hat, up on the gallery, watching us. | 回去的路上，我看见那个戴帽子的小人影站在灯廊上，正望着我们。
- reward=3000: I looked at its scarf, and then at the wool. But it was a long way up, and one red is much like another. | 我看看它的围巾，又看看毛线。不过离得那么远，红色和红色总是差不多的。
