@Episode 14 number=11

- bg=vault music=CAPER sound=Gull: The notice did bring one visitor. He was standing on the rocks with a plumb line, looking at our tower like a doctor. | 告示到底招来了一位访客。他拎着铅垂线站在礁石上，像大夫看病人似的看着我们的塔。
pell enter: Pell. Harbour Trust. I saw your poster, and then I saw that it was hanging straighter than your lighthouse. | 敝姓佩尔，港务会的。我看见了贵处的告示，随后发现它比贵处的灯塔还正一些。
odile: The Vault has always had a slight inclination. | 微光阁一向略有倾向。
pell: It had two inches in August, madam. It now has nine. That is no longer an inclination. It is a plan. | 八月是两寸，女士，如今是九寸。这已经不叫倾向了，这叫打算。
posy angry: He's going to want to go inside. Somebody do something! | 他肯定要进去看。谁快想想办法！
teo wry: Leave it to me. Everyone lean left, and he'll think it's him. | 交给我。大家都往左歪，他就会以为是他自己的问题。
- fade bg=hall: We received Mr Pell in the hall, at an angle. Bram stood on the crack. | 我们歪着身子在门厅接待了佩尔先生。布拉姆站在裂缝上。
pell ?: Would that gentleman mind stepping to one side? | 能否请那位先生往旁边让一步？
bram evade: Can't. Shy. | 不行。怕生。
- show=pell: Mr Pell took a marble from his waistcoat and set it down. It left the room at once. | 佩尔先生从马甲里掏出一颗弹珠放在地上。弹珠立刻离开了房间。
pell: You're new, I think. You've not had time to get fond. Is there anything I ought to see? | 您是新来的吧，还没来得及处出感情。这里有什么是我应该看一看的吗？
* odile+10: That's for the head keeper to show you. | 这得由首席守护人带您看。
  odile closed: Thank you, {0}. Stand up straight, everyone. Bram, get off the evidence. | 谢谢你，{0}。大家都站直。布拉姆，从证据上下来。
* bram+10: It's all right, Bram. You can move. | 没事的，布拉姆，让开吧。
  bram sad: Thanks. Don't like lying. Even with my feet. | 谢了。不爱撒谎。用脚也不爱。
* teo+15: Lean a little further left. | 再往左歪一点。
  - sound=Crash: I leaned, Teo leaned with me, and we went over together into the umbrella stand. | 我一歪，泰奥跟着一歪，我们俩一块儿栽进了伞架。
  teo laugh: Loyal to the last! All right, it's under the cook. | 忠心耿耿，至死不渝！好吧，就在厨子脚底下。
- irondoor bg=undercroft music=UNDERTOW: He was three hours in the undercroft. He tapped every pillar, and apologised to one of them. | 他在地窖里待了三个钟头。每根柱子都敲过，还向其中一根道了歉。
pell: I had hoped to be wrong. I always do. It hasn't happened yet. | 我本希望是自己错了。我每次都这么希望，可至今还没如愿过。
pell: She'll stand a gale. She may stand two. But a really high tide gets under a building, and lifts. | 一场大风，它顶得住。两场或许也行。可真正的大潮会钻到房子底下，往上抬。
me: When is the next really high tide? | 下一次真正的大潮是什么时候？
suyin sad: The twenty-first of March. The highest for forty years. | 三月二十一日。四十年来最高的一次。
pell: I must make my report. The Trust will meet in February, and I think you know what it will say. | 我必须如实上报。港务会二月开会，结论我想诸位心里有数。
pell: I'm obliged to offer you a copy of the figures. There is a fee. I'm sorry about the fee. | 按规定，我得问一句诸位要不要数据副本。要收费的。收费这一点，我很抱歉。
* price=10: Buy the copy. | 买一份副本。
  - sound=Paper: It was beautifully drawn. In the margin, very small, he had sketched the tower standing up straight. | 图画得漂亮极了。在页边，他用很小的笔触，画了一座站得笔直的塔。
*: Read it upside down while he packs. | 趁他收拾东西，倒着偷看。
  - sound=Paper: He packed extremely slowly, and turned the page for me when I got to the bottom. | 他收拾得奇慢无比，等我看到页尾，还替我翻了一页。
- fade bg=stacks: On the way out he had to pass through the stacks. He walked fast, with his eyes on his shoes. | 出去的路要经过藏品库。他走得很快，眼睛只盯着鞋尖。
- sound=Chime: On the third shelf, a child's tin spade lit up like a struck match. | 第三层架子上，一把小孩玩的铁皮铲子忽地亮了，像划着了一根火柴。
me: Mr Pell, I think that's... | 佩尔先生，我想那是……
pell sweat: I never had a spade. I was not that sort of child. Good afternoon. | 我从没有过铲子。我不是那种孩子。告辞。
- clear sound=Creak: The door shut. The third shelf sagged another quarter of an inch. | 门关上了。第三层架子又往下弯了一分。
odile sad: He is a perfectly nice man, and perfectly correct. I have seldom disliked anyone more. | 他人非常好，话也完全正确。我很少这么讨厌一个人。
