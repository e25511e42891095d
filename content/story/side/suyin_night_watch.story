@NightWatch 55 keeper=suyin

- bg=gallery music=UNDERTOW: By day Suyin is a heap of blanket. At one in the morning she was brisk, bright-eyed and eating a pickled onion. | 白天的素音是一堆毯子。凌晨一点的她却神清气爽，两眼发亮，正在吃一颗腌洋葱。
suyin smile: You're just in time. They're early this year. Take off your boots. | 你来得正好。它们今年来早了。把靴子脱了。
me: Who are? | 谁？
suyin: The big things. Spoons and letters come ashore. But people lose things that won't fit on a shelf. | 大家伙们。勺子和信会漂上岸。可人们还会弄丢一些架子上放不下的东西。
- vibrate=0.6: The iron floor was freezing. Then it began, very slowly, to hum. I felt it in my shins. | 铁地板冰得刺骨。接着，它极慢极慢地嗡鸣起来。我的小腿骨感觉到了。
- pic=cha_5_NightWatch music=GLIMMER: They came round the point under the water, long as streets, made of nothing but gold light. They swam like whales. | 它们从水下绕过岬角，一条条长得像街道，通体只有金色的光。游起来像鲸。
suyin: That's a language. The last old woman took it with her. That's a village that went under a reservoir. | 那是一门语言，最后一位老太太把它带走了。那是一座沉到水库底下的村子。
suyin: The little one is a summer. Someone was going to say something, and didn't. | 那条小的是一个夏天。有人本想说句什么，没说出口。
me: Can't anyone claim them? | 没人能认领它们吗？
suyin: No. So they go round the world together. They don't seem unhappy. They sing too low for ears, which I think is tactful. | 不能。所以它们结伴周游世界。看上去并不难过。它们唱得太低，耳朵听不见，我觉得这很体贴。
suyin pic=off closed: It's the only music I get on both sides. | 这是唯一一种我两边都听得见的音乐。
* suyin+15: Lie down on the iron and listen too. | 也躺到铁板上，一起听。
  -: We lay with our spines on the cold floor. The song went in at the heels and out at the skull. Neither of us was missing any. | 我们把脊背贴在冰冷的地板上。歌声从脚跟进来，从头顶出去。谁也没有少听一点。
* suyin+5: Ask if her singing is down there. | 问她的歌声是否也在下面。
  suyin evade: I look every year. It never is. I suppose that means I've only put it somewhere. | 我每年都找，从来没有。大概这说明，我只是把它搁在哪儿了。
-: The last of them rolled over as it passed, and I knew it. A kitchen with a yellow door. We had moved when I was nine. | 最后一条经过时翻了个身，我认出了它。一间有黄色门的厨房。我九岁那年，我们搬走了。
suyin smile: Yours? It looks well. It has friends. | 你的？它气色不错，还交了朋友。
-: She opened the watch book and wrote, "Nothing to report." | 她翻开守夜簿，写下：“无事可报。”
suyin wry reward=9110: Odile would only want to number them. Onion? | 不然奥黛尔又要给它们编号了。来颗洋葱？
